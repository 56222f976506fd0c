/*
 * Joins the scene and the painting methods in one object, which is what lets
 * DesignOperations::Current() find them, and on start spawns the player's car and dresses it.
 */
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "upgrades/customisation/customisation_scene.h"
#include "upgrades/model/views.h"
#include "upgrades/paint/design_operations.h"

namespace upgrades {

/// The developers' scene "PaintCar": painting alone, on a car that is not tuned.
class PaintManager : public CustomisationScene, public DesignOperations {
private:
    void OnStart() override
    {
        ShowTopBar();
        core::Views().Show(upgrades::views::Select_Paint_Category);
        GetPlayerCar();
    }

    void GetPlayerCar()
    {
        const cars::CarName carName = core::Player().GetCars().GetCarName();
        // The enumerator's name is also the model's name in the path, so renaming one without the
        // other breaks the lookup.
        StartPainting(SpawnCar(fmt::format("Cars/Model/{}", base::EnumName(carName))));
    }

    SCENE_FIELDS(wheelParticle)
};

REGISTER_COMPONENT(PaintManager);

}  // namespace upgrades
