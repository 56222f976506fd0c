#pragma once

#include <vector>

#include "core/screens/view_componenet.h"
#include "engine/ui/text.h"
#include "upgrades/model/orders.h"

namespace upgrades {

class SelectUpgradeCategoryButton;

/// The groups of the fitted engine. Its systems are ordered, awaited and installed from here.
class SelectUpgradeSubCategory : public core::ViewComponenet {
public:
    /// The one in the shop's scene.
    static SelectUpgradeSubCategory& Find();

    void Init() override;
    void OnCategoryButtonClicked(cars::CarComponentType type);
    /// Rebuilds every button from the car, and takes delivery of what is due.
    void CheckOrderComponentsHelper();

private:
    /// The countdowns stand still while the game is away, but the deliveries do not.
    void OnApplicationPause(bool paused) override;
    SelectUpgradeCategoryButton* FindButton(cars::CarComponentType type) const;
    void CheckComponent(SelectUpgradeCategoryButton& button);
    static void CheckOrderComponent(SelectUpgradeCategoryButton& button);
    void OfferOrder(cars::CarComponentType type);
    void CompletePlaceOrder(cars::CarComponentType type, float orderTime);
    static void CategoryButtonClickedHelper(cars::CarComponentType type,
                                            UpgradeMainButtonStatsType state);

    ui::Text titleText;
    std::vector<engine::Ref<SelectUpgradeCategoryButton>> helpers;

    SCENE_FIELDS(titleText, helpers)
};

}  // namespace upgrades
