#pragma once

#include "engine/render/timeline.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace cars {
class VehicleController;
}

namespace tools {

/// A scene for filming two cars: the space key sets them off and starts the timeline, A and S
/// light and put out the flames, and Q ends the falling speed limit of the first car.
class VideoManager : public engine::Component {
public:
    /// Both cars in first gear at full throttle; the timeline follows half a second later.
    void Throttle();
    static void AsignCarSpeeds(cars::VehicleController& car, float speed);
    /// The start of the filmed race.
    void StartCars();
    /// Lowers the first car's speed limit by `speedReduce` a second, down to 5 km/h or until Q.
    void LimitCarSpeed();

    bool Stopped() const { return stop; }

private:
    void OnUpdate() override;

    engine::Routine PlayDirector();
    engine::Routine ReduceSpeedLimit();

    engine::Ref<cars::VehicleController> carOne;
    engine::Ref<cars::VehicleController> carTwo;
    engine::Timeline playableDirector;
    engine::Object flames;
    float speedReduce = 0;  ///< km/h a second.
    bool stop = false;

    SCENE_FIELDS(carOne, carTwo, playableDirector, flames, speedReduce)
    SCENE_OPERATIONS(Throttle, StartCars, LimitCarSpeed)
};

/// Brings a filmed car to a stop at a volume tagged "StopCars".
class VideoStopCars : public engine::Component {
private:
    void OnTriggerEnter(const engine::Object& other) override;
};

}  // namespace tools
