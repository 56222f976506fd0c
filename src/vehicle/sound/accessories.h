#pragma once

#include <array>

#include "vehicle/sound/signal.h"
#include "vehicle/sound/voice.h"

/// Everything that a car sounds of besides combustion. Each is near full scale at its loudest, and
/// wants controls that change smoothly from sample to sample.
namespace vehicle::sound {

/// The hum of an electric motor's poles and the whine of its reduction gear.
class ElectricMotor {
public:
    float Next(const Controls& controls);

private:
    std::array<Oscillator, 4> partials;
};

/// A turbine's whistle, and the blow-off valve's sneeze when the throttle shuts on boost.
class Turbo {
public:
    float Next(const Controls& controls);

private:
    Oscillator whistle, flutter;
    Noise noise;
    Resonator intake, valve;
    Burst blowOff;
    bool primed = false;
};

/// A tone with its octave: meshing rotors or gear teeth.
class Whine {
public:
    float Next(float hertz) { return 0.7f * low.Next(hertz) + 0.3f * high.Next(2 * hertz); }

private:
    Oscillator low, high;
};

/// Tyres that stick and let go many times a second.
class TyreSqueal {
public:
    float Next(const Controls& controls);

private:
    Whine tone;
    Noise noise;
    Lag wander;
    Resonator scrub;
};

/// Wind, the hiss of nitro and the clunk of a gear going home.
class BodyNoise {
public:
    float Next(const Controls& controls, const Mix& mix);

private:
    Noise noise;
    Lag wind, nitroLevel;
    Resonator nitro, clunkRing;
    Burst clunk;
    bool wasShifting = false;
};

}  // namespace vehicle::sound
