#pragma once

#include "vehicle/settings.h"

namespace vehicle {

/// The running state of an engine with its compressor, nitro bottle and rev limiter.
struct Engine {
    float speed = 0;        ///< rad/s.
    float load = 0;         ///< Share of the available torque being made, 0 to 1.
    float boost = 0;        ///< Share of the compressor's full gain, 0 to 1.
    float nitroBurnt = 0;   ///< l.
    float fuelCutLeft = 0;  ///< Until the rev limiter lets the engine fire again (s).
    bool burningNitro = false;

    float Rpm() const;
    static float IdleSpeed(const EngineSettings& settings);     ///< rad/s.
    static float LimiterSpeed(const EngineSettings& settings);  ///< rad/s.

    /// Advances the compressor, the bottle and the limiter.
    void Step(const Settings& settings, float throttle, bool wantsNitro, float dt);
    /// What boost and nitro multiply the power by at present.
    float PowerMultiplier(const Settings& settings) const;
    /// At full throttle and the present speed (N m).
    float FullTorque(const Settings& settings) const;
    /// At `throttle` under load, given the full torque; negative when the engine brakes (N m).
    float Torque(const EngineSettings& settings, float fullTorque, float throttle) const;
    /// With nothing to drive, the pedal chooses a speed that the engine moves to at a steady pace.
    void RevFreely(const Settings& settings, float throttle, bool ignition, float dt);

private:
    void Spool(const EngineSettings& settings, float throttle, float dt);
};

}  // namespace vehicle
