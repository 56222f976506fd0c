/*
 * Declares the screen that leads into the shop's categories; its buttons are filled on the first
 * Init and report a press through OnCategoryButtonClicked with the type they then carry.
 */
#pragma once

#include <vector>

#include "cars/model/types/car_component_type.h"
#include "core/buttons/brask_button.h"
#include "core/screens/view_componenet.h"

namespace upgrades {

class SelectUpgradeCategoryButton;

/// The shop's first screen: the car's main groups, the engine swap and the mechanics.
class SelectUpgradeCategory : public core::ViewComponenet {
public:
    void Init() override;
    void OnCategoryButtonClicked(cars::CarComponentType type);
    // A repeated Init does not rebuild the buttons, so this is needed once the car has a new
    // engine.
    void UpdateEngineButtonAfterInstallNewEngine();

private:
    void OnEnable() override;
    void AsignButtons();
    void SetButtonData(SelectUpgradeCategoryButton& button, cars::CarComponentType type);
    void OnHireMechanicButtonClicked();
    void OnInfoButtonClicked();

    engine::Ref<core::BraskButton> infoButton;
    engine::Ref<core::BraskButton> hireMechanicButton;
    engine::Ref<core::BraskButton> hireMechanicBigButton;
    std::vector<engine::Ref<SelectUpgradeCategoryButton>> helpers;  ///< The engine's first.
    // Set by the first Init and never cleared.
    bool isInit = false;

    SCENE_FIELDS(infoButton, hireMechanicButton, hireMechanicBigButton, helpers)
};

}  // namespace upgrades
