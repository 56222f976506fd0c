#pragma once

#include <vector>

#include "engine/render/node.h"
#include "engine/render/timeline.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace cars {
class VehicleController;
}

namespace tools {

/// Steers its car through a row of waypoints, for a shot whose timeline starts once it rolls.
class FollowPath : public engine::Component {
public:
    /// Toward the current waypoint; once it is within range, on to the next.
    void AISteering();

    int CurrentWaypoint() const { return currentWayipoint; }
    float CurrentAngle() const { return currentAngle; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { AISteering(); }
    void OnTriggerEnter(const engine::Object& other) override;

    engine::Routine Drive();

    engine::Timeline timeline;
    engine::Ref<cars::VehicleController> controller;
    std::vector<engine::Node> waypoints;  ///< In driving order.
    float currentAngle = 0;               ///< The last steering, -1 to 1.
    float waypointRange = 5;              ///< How close counts as reached (m).
    int currentWayipoint = 0;

    SCENE_FIELDS(timeline, waypoints, waypointRange)
};

}  // namespace tools
