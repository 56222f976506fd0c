#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace race {

/// A train of a map. It stands on its line until the race sets it going, then pulls away along
/// its +z on the engine's clock, and is switched off once it has run off the map.
class TrainAnimator : public engine::Component {
public:
    /// Sets the train going; one that is under way carries on as it was.
    void Run();

private:
    engine::Routine Drive();

    engine::Object exhaust;  ///< Smoke that shows once it is under way.
    float topSpeed = 0;      ///< m/s.
    float acceleration = 0;  ///< m/s^2.
    float runLength = 0;     ///< How far it runs before it has left the map (m).
    bool running = false;
    float speed = 0;  ///< m/s.

    SCENE_FIELDS(exhaust, topSpeed, acceleration, runLength)
};

}  // namespace race
