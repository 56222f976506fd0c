#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "tools/scenes/spin_body.h"

namespace tools {

/// What the pointer of the prototype wheel stands on.
struct WheelPrize {
    int score = 0;
    float angle = 0;  ///< The middle of the prize's sector, where the wheel is set (degrees).

    bool operator==(const WheelPrize&) const = default;
};

/// The sector of eight under the pointer, for a wheel turned by `angle` degrees.
WheelPrize PrizeAt(float angle);

/// A prototype of a wheel of fortune on a spinning body: a spin slows by a fixed rate, and half a
/// second after it stands still the prize under the pointer is read and the wheel set onto it.
class LuckyWheelManager : public engine::Component {
public:
    /// Starts a spin, unless one is under way.
    void Rotete();
    /// Reads the prize under the pointer, sets the wheel onto its middle and logs the score.
    void GetReward();
    void Win(int Score);

    bool Spinning() const { return inRotate == 1; }
    const SpinBody& Body() const { return rbody; }
    SpinBody& Body() { return rbody; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;

    float rotatePower = 0;  ///< The torque of a spin (N m).
    float stopPower = 0;    ///< Taken off the spin each second (degrees a second).
    float inertia = 1;      ///< Of the wheel (kg m^2).
    engine::Object wheel;   ///< Turned as the body turns.
    ui::Text prizeText;

    SpinBody rbody;
    int inRotate = 0;
    float t = 0;  ///< How long the wheel has stood still after a spin (s).
    bool torqueDue = false;

    SCENE_FIELDS(rotatePower, stopPower, inertia, wheel, prizeText)
    SCENE_OPERATIONS(Rotete)
};

}  // namespace tools
