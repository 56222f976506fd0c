#pragma once

#include "cars/model/definition/part_stage_data.h"
#include "core/abstract_singleton.h"
#include "core/model/view_names.h"

namespace cars {
struct BoughtCar;
struct CarDefinition;
struct EngineSwap;
}  // namespace cars

namespace garage {
class CarStage;
}

namespace upgrades {

class UpgradeTopbar;

/// Runs the upgrade shop: puts the equipped car on the stage and knows which screen and which
/// group are open.
class UpgradeManager : public core::AbstractSingleton<UpgradeManager> {
public:
    UpgradeManager();

    /// The player's equipped car.
    static cars::BoughtCar& OwnedCar();
    static UpgradeTopbar& Topbar();

    const cars::CarDefinition& Car() const { return *car; }
    /// Null while the car's own engine is fitted.
    const cars::EngineSwap* EngineSwap() const { return engineSwap; }

    /// The groups of `selectedCategory`.
    const std::vector<cars::CarComponentType>& GetSelectedCategory() const;
    bool CheckIfSelectedCategoryIsSubCategory() const;
    /// The parts of `selectSubCategory`, from the swap engine where one is fitted.
    const cars::PartTable& GetParts() const;
    const std::vector<cars::PartStageData>& GetAllPartsStageData(cars::PartType partType) const;

    /// Fits another of the car's engines, 0 being its own, and saves.
    void InstallNewEngine(int index);
    /// Leaves `currentScreen` for another of the shop's screens.
    void ChangeScreen(core::ViewNameType screen);

    core::ViewNameType currentScreen;  ///< The category screen at first.
    cars::CarComponentType selectedCategory{};
    cars::CarComponentType selectSubCategory{};

private:
    void OnStart() override;
    void LoadEngineSwap();
    void PutCarOnStage() const;
    static void StartTutorial();

    engine::Ref<garage::CarStage> stage;
    const cars::CarDefinition* car = nullptr;
    const cars::EngineSwap* engineSwap = nullptr;

    SCENE_FIELDS(stage)
};

/// The manager of the shop, for the screens in its scene.
inline UpgradeManager& Shop()
{
    return UpgradeManager::Required();
}

}  // namespace upgrades
