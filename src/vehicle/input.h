#pragma once

#include <optional>

namespace vehicle {

/// The driver's controls. The two shift requests are taken by the next step; the rest stay set.
struct Input {
    float throttle = 0;  ///< 0 to 1.
    float brakes = 0;    ///< 0 to 1.
    float clutch = 1;    ///< 0 open, 1 engaged; read only under manual clutch control.
    float steering = 0;  ///< -1 to 1; positive turns toward the car's +x.
    bool boost = false;  ///< Burns nitro while there is any.
    bool ignition = true;
    bool shiftUp = false;
    std::optional<int> shiftInto;  ///< -1 reverse, 0 neutral, 1 first.
};

}  // namespace vehicle
