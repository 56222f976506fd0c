#pragma once

#include <vector>

#include "core/buttons/brask_button.h"
#include "engine/ui/image.h"
#include "upgrades/model/orders.h"
#include "upgrades/model/part_component_data.h"

namespace upgrades {

class UpgradeMainButtonStats;

/// The button of a category or a group. While a system is on its way it counts down, and at the
/// end takes delivery.
class SelectUpgradeCategoryButton : public engine::Component {
public:
    void SetData(ComponentDisplay display, UpgradeMainButtonStatsType state,
                 base::Callback<cars::CarComponentType> onClickAction);
    /// `time` is the minutes left to a delivery, and matters only for `Order`.
    void UpdateStats(UpgradeMainButtonStatsType state, double time);
    /// Delivers the order into the fitted engine, and saves.
    void FinishOrderTimer();

    /// The layout's until SetData gives another.
    cars::CarComponentType Type() const { return type; }
    UpgradeMainButtonStatsType StatsType() const { return statsType; }

private:
    void OnEnable() override;
    void OnPressButtonClicked() { onClick(type); }
    void OnInfoButtonClicked();
    void OnSkipTimeButtonClicked();

    std::vector<engine::Ref<UpgradeMainButtonStats>> buttonStats;  ///< By state.
    ui::Image imageCategoryBig;
    ui::Image imageCategorySmall;
    engine::Ref<core::BraskButton> pressButton;
    engine::Ref<core::BraskButton> infoButton;
    engine::Ref<core::BraskButton> skipTimeButton;
    cars::CarComponentType type{};
    UpgradeMainButtonStatsType statsType{};
    ComponentDisplay data;
    base::Callback<cars::CarComponentType> onClick;

    SCENE_FIELDS(buttonStats, imageCategoryBig, imageCategorySmall, pressButton, infoButton,
                 skipTimeButton, type)
    SCENE_OPERATIONS(OnPressButtonClicked)
};

}  // namespace upgrades
