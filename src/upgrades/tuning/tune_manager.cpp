/*
 * Runs a scene for tuning alone: it opens the category screen, spawns the equipped car and starts
 * tuning on it. The class is both a customisation scene and a `TuneOperations`, which lets
 * `TuneOperations::Current()` find it by a cast from the scene.
 */
#include "cars/scene/asign_cars.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "upgrades/customisation/customisation_scene.h"
#include "upgrades/model/views.h"
#include "upgrades/tuning/tune_operations.h"

namespace upgrades {

/// The developers' scene "TuneCar": tuning alone, with nothing locked by the suspension's stage.
class TuneManager : public CustomisationScene, public TuneOperations {
private:
    void OnStart() override
    {
        ShowTopBar();
        core::Views().Show(upgrades::views::Select_Tune_Category);
        GetPlayerCar();
    }

    void GetPlayerCar()
    {
        const cars::CarName carName = core::Player().GetCars().GetCarName();
        // The enum name is part of the path, so a model must be stored under exactly that name.
        const engine::Object model =
            SpawnCar(fmt::format("Cars/Model/{}", base::EnumName(carName)));
        // Passing true unlocks the springs and dampers whatever the car's suspension stage.
        StartTuning(model, true);
        cars::AsignCars::AsignPlayerDesignCar(*model.GetComponent<cars::CarDesignRenderer>());
    }

    /// Only the suspension's settings show on the car.
    bool CanOrbit() const override
    {
        return core::UIViewHelper::IsViewVisible(core::ViewCategoryType::Tune,
                                                 upgrades::views::Tune_Suspension) &&
               CustomisationScene::CanOrbit();
    }
};

REGISTER_COMPONENT(TuneManager);

}  // namespace upgrades
