#pragma once

#include "engine/scene/component.h"

namespace cars {

class EngineSynthesiser;
class VehicleController;

/// Tells the synthesiser below it what the car above it is doing, and switches the synthesiser off
/// while that car or its engine is off.
class EngineSoundBridge : public engine::Component {
private:
    void OnEnable() override;
    void OnStart() override { OnEnable(); }
    void OnUpdate() override;

    engine::Ref<EngineSynthesiser> synthesiser;
    engine::Ref<VehicleController> vehicleController;
};

}  // namespace cars
