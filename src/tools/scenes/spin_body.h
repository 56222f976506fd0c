#pragma once

namespace tools {

/// A flat body that turns about its centre, as far as a wheel of fortune needs: torque,
/// spin and angle, with no contact and no drag.
class SpinBody {
public:
    explicit SpinBody(float inertia = 1) : inertia(inertia) {}

    /// For the length of one step, as a motor would.
    void AddTorque(float torque, float step);
    void Step(float seconds);

    float Rotation() const { return rotation; }  ///< 0 to 360 degrees.
    void SetRotation(float degrees);
    float AngularVelocity() const { return angularVelocity; }  ///< Degrees a second.
    void SetAngularVelocity(float degreesPerSecond) { angularVelocity = degreesPerSecond; }

private:
    float inertia;  ///< kg m^2.
    float rotation = 0;
    float angularVelocity = 0;
};

}  // namespace tools
