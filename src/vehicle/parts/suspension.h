#pragma once

#include "vehicle/settings.h"

namespace vehicle {

/// Weight on each axle (N).
struct AxleLoads {
    float front = 0;
    float rear = 0;
};

/// The body rocking on its springs, which is how weight moves between the axles.
struct Suspension {
    float squat = 0;      ///< How far the rear springs are pressed and the front ones let out (m).
    float squatRate = 0;  ///< m/s.
    float transfer = 0;   ///< Weight moved from the front axle to the rear (N).

    void Step(const Settings& settings, float acceleration, float dt);
    AxleLoads Loads(const Settings& settings, float speed) const;
};

}  // namespace vehicle
