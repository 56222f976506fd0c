#pragma once

#include <string>
#include <string_view>

#include "cars/model/types/car_name.h"
#include "cars/model/types/car_type.h"
#include "engine/scene/component.h"

namespace cars {
class CarDesignRenderer;
class VehicleController;
}  // namespace cars
namespace core {
class CarIsLoading;
}  // namespace core
namespace engine {
class OrbitCamera;
class OrbitTouch;
}  // namespace engine

namespace garage {

/// Stands one car model at a time under the orbit camera, which the player may turn.
class CarStage : public engine::Component {
public:
    /// Replaces the model. One that cannot be loaded is logged and leaves the stage empty.
    bool Show(cars::CarType carClass, cars::CarName carName);
    /// Names the car that has just been put on the stage, for a moment.
    void AnnounceLoading(std::string_view carName);
    void DestroyCar();

    bool HasVehicle() const { return static_cast<bool>(vehicleController); }
    /// These two throw while the stage is empty.
    cars::VehicleController& Vehicle() const;
    const cars::CarDesignRenderer& Renderer() const;

private:
    void OnDisable() override;
    void OnUpdate() override;
    void SetLoadRating();
    engine::Routine ShowLoading(std::string carName);

    engine::Object carParentTransform;
    engine::Ref<engine::OrbitCamera> cameraOrbit;
    engine::Ref<engine::OrbitTouch> cameraOrbitTouch;
    engine::Ref<cars::VehicleController> vehicleController;
    engine::RoutineHandle loading;
    /// While it names the car on the stage.
    engine::Ref<core::CarIsLoading> notice;

    SCENE_FIELDS(carParentTransform, cameraOrbit, cameraOrbitTouch)
};

}  // namespace garage
