#pragma once

#include <vector>

#include "core/buttons/index_buttons.h"
#include "core/popups/base_brask_popup.h"
#include "engine/ui/value_controls.h"
#include "upgrades/model/mechanic.h"

namespace upgrades {

/// The three mechanics to choose from.
class HireMechanicScreen : public core::ViewComponenet {
    void OnBound() override;
    void OnButtonClicked(int index);

    std::vector<engine::Ref<core::BraskButtonIndexEvent>> buttons;  ///< By `Mechanic`.

    SCENE_FIELDS(buttons)
};

/// Takes a budget and sets a mechanic to work with it.
class HireMechanicPopup : public core::BaseBraskPopup {
public:
    void SetData(Mechanic chosen);

private:
    void Asign();
    void EndEdit(std::string_view value);
    void OnActionButtonClicked() override;
    static void CompleteUpgrade(float spent);

    ui::Text minimumBudgetText;
    ui::Input budgetInputField;
    ui::Image mechanicImage;
    std::vector<ui::Sprite> mechanicSprites;
    Mechanic mechanic{};
    float playerBudget = 0;
    float minimumBudget = 0;

    SCENE_FIELDS(minimumBudgetText, budgetInputField, mechanicImage, mechanicSprites)
};

}  // namespace upgrades
