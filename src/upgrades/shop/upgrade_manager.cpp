/*
 * Sets up the upgrade shop and keeps the state that its screens share. On start it loads the model
 * of the equipped car and any swap engine, puts the car on the stage, and then opens the first
 * screen and the top bar. The lookups depend on `selectedCategory` and `selectSubCategory`, so
 * these must be set before parts or groups are asked for. `engineSwap` is a cached pointer, which
 * has to be loaded again after the fitted engine changes.
 */
#include "upgrades/shop/upgrade_manager.h"

#include "cars/model/definition/car_assets.h"
#include "cars/model/owned/workshop.h"
#include "cars/scene/asign_cars.h"
#include "core/model/cars.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/popups/show_info.h"
#include "core/screens/ui_manager.h"
#include "garage/stage/car_stage.h"
#include "upgrades/model/upgrade_sub_category.h"
#include "upgrades/model/views.h"
#include "upgrades/shop/select_upgrade_category.h"
#include "upgrades/shop/select_upgrade_sub_category.h"
#include "upgrades/shop/upgrade_topbar.h"

namespace upgrades {

REGISTER_COMPONENT(UpgradeManager);

using core::ViewNameType;
using core::Views;

// The back button treats this same screen as the root of the shop, so a different first screen
// would need a change there too.
UpgradeManager::UpgradeManager() : currentScreen(upgrades::views::Select_Upgrade_Category) {}

cars::BoughtCar& UpgradeManager::OwnedCar()
{
    return core::Player().GetCars().GetCurrentCar();
}

UpgradeTopbar& UpgradeManager::Topbar()
{
    return *Views().GetView<UpgradeTopbar>(core::views::Top_Bar);
}

// With no car owned, `car` stays null and no view is shown, so `Car()` must not be called in that
// case. Otherwise `car` and `engineSwap` are set before the views open, because a screen may read
// them while it fills itself.
void UpgradeManager::OnStart()
{
    // A start straight into this scene may come without a save.
    if (core::Player().GetCars().Count() == 0) return;

    ++core::Player().countUpgradeEnter;
    car = &cars::LoadCarDefinition(OwnedCar().carName);
    LoadEngineSwap();
    PutCarOnStage();
    Views().Show(currentScreen);
    Views().Show(core::views::Top_Bar);
    if (!core::Player().GetProfile().tutorialComplete) StartTutorial();
}

void UpgradeManager::LoadEngineSwap()
{
    // A fitted engine whose code is not an engine code has no swap data, and null stands for that.
    const cars::CarComponentType code = OwnedCar().GetEngineName();
    engineSwap = cars::IsEngineCode(code) ? &cars::LoadEngineSwap(code) : nullptr;
}

void UpgradeManager::PutCarOnStage() const
{
    const cars::BoughtCar& owned = OwnedCar();
    // If the stage can't show the car, there is no point in dressing it, so the renderer and
    // vehicle are left alone.
    if (!stage->Show(owned.carClass, owned.carName)) return;
    cars::AsignCars::AsignCarForDesignAndMyGarage(stage->Renderer(), stage->Vehicle(),
                                                  &owned.suspension.suspensionTune, nullptr);
}

void UpgradeManager::StartTutorial()
{
    // Follows the path that a player would tap: first the group of the fitted engine, then its top
    // end, and the message last.
    Views()
        .GetView<SelectUpgradeCategory>(upgrades::views::Select_Upgrade_Category)
        ->OnCategoryButtonClicked(OwnedCar().GetEngineType());
    SelectUpgradeSubCategory::Find().OnCategoryButtonClicked(cars::CarComponentType::TopEnd);
    core::ShowInfo(
        "  Ready to experience a whole new level of power on the road?\n\n"
        "  It's time to take your car to the next stage with a performance upgrade! Unleash "
        "the potential and feel the thrill like never before.");
}

const std::vector<cars::CarComponentType>& UpgradeManager::GetSelectedCategory() const
{
    return UpgradeSubCategory::Get().GetTypes(selectedCategory);
}

bool UpgradeManager::CheckIfSelectedCategoryIsSubCategory() const
{
    // Looks at `selectSubCategory`, not at `selectedCategory`. The top bar uses the answer to
    // choose where back leads from the parts screen.
    return UpgradeSubCategory::Get().CheckIfTypeExistInList(selectSubCategory);
}

const cars::PartTable& UpgradeManager::GetParts() const
{
    return cars::Workshop(OwnedCar()).GetParts(selectSubCategory);
}

const std::vector<cars::PartStageData>& UpgradeManager::GetAllPartsStageData(
    cars::PartType partType) const
{
    return GetParts().at(partType);
}

void UpgradeManager::InstallNewEngine(int index)
{
    // The index goes in first, since `LoadEngineSwap` asks the car which engine is fitted. The top
    // bar is rewritten after both.
    OwnedCar().equippedEngine = index;
    LoadEngineSwap();
    Topbar().UpdateTopBar();
    core::Player().Save({"Cars"});
}

void UpgradeManager::ChangeScreen(ViewNameType screen)
{
    // Has to run before `currentScreen` is overwritten, or the old screen would stay open beneath
    // the new one.
    Views().Hide(currentScreen);
    currentScreen = screen;
    Views().Show(screen);
}

}  // namespace upgrades
