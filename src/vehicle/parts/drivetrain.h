#pragma once

#include "vehicle/input.h"
#include "vehicle/parts/engine.h"
#include "vehicle/parts/gearbox.h"
#include "vehicle/parts/tyres.h"
#include "vehicle/settings.h"

namespace vehicle {

/// What the drivetrain needs to know of the car around it during one step.
struct Road {
    Contact contact;
    float speed = 0;         ///< m/s.
    float acceleration = 0;  ///< Over the last step (m/s^2).
    float resistance = 0;    ///< Drag and rolling resistance (N).
    float wheelInertia = 0;  ///< Of the driven wheels (kg m^2).
    float efficiency = 1;    ///< From the crank to the driven wheels.
};

/// Everything that turns, from the engine through the clutch and gearbox to the driven wheels.
struct Drivetrain {
    Engine engine;
    Gearbox gearbox;
    float wheelSpeed = 0;  ///< Of the driven wheels (rad/s).
    bool clutchSlipping = false;
    bool tractionControlActive = false;

    /// Returns the force with which the tyres push the car (N).
    float Step(const Settings& settings, Input& input, const Road& road, float dt);

private:
    float Drive(const Settings& settings, const Input& input, const Road& road, float dt);
    void MatchRevs(const Settings& settings, float dt);
    float TractionCeiling(const Settings& settings, const Road& road, float ratio) const;
    float TurnWheels(float inertia, float freeSpeed, float radius, const Road& road, float dt);
};

}  // namespace vehicle
