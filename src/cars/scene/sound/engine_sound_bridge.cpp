/*
 * Passes the state of the car above to the synthesiser below once a frame, and deactivates the
 * synthesiser's object unless an enabled car with its ignition on is found.
 */
#include "cars/scene/sound/engine_sound_bridge.h"

#include "cars/scene/sound/engine_synthesiser.h"
#include "cars/scene/vehicle_controller.h"

namespace cars {

REGISTER_COMPONENT(EngineSoundBridge);

void EngineSoundBridge::OnEnable()
{
    synthesiser = Self().GetComponentInChildren<EngineSynthesiser>();
    vehicleController = Self().GetComponentInParent<VehicleController>();
}

void EngineSoundBridge::OnUpdate()
{
    // The reference is tested first because there may be no car above, in which case the
    // synthesiser is simply kept off.
    const bool running =
        vehicleController && vehicleController->IsEnabled() && vehicleController->Input().ignition;
    synthesiser->Self().SetActive(running);
    if (running)
        synthesiser->controls = vehicle::sound::Controls::Of(vehicleController->Simulation());
}

}  // namespace cars
