#pragma once

#include <array>
#include <vector>

#include "vehicle/sound/signal.h"
#include "vehicle/sound/voice.h"

namespace vehicle::sound {

/// The sound of a piston or rotary engine: a pressure pulse for each firing, rung through pipes.
class Combustion {
public:
    explicit Combustion(const Voice& voice);

    /// `controls` must change smoothly from sample to sample.
    float Next(const Controls& controls, const Mix& mix);

private:
    /// One cylinder's turn in the firing order.
    struct Firing {
        size_t bank = 0;
        float strength = 1;
    };

    /// One side of the engine with its pipe, whose open end sends each pulse back upside down.
    struct Bank {
        float pending = 0;  ///< The part of a firing that falls into the next sample.
        Lag rise;
        Lag fall;
        Lag wallLoss;
        std::vector<float> pipe;
        size_t position = 0;

        float Echo(float pulse);
    };

    static std::vector<Firing> FiringOrder(const Voice& voice);
    float Fire(const Controls& controls, const Mix& mix);
    float Muffle(float exhaust, const Controls& controls, const Mix& mix);

    Voice voice;
    std::vector<Firing> order;
    float boomHertz;
    size_t next = 0;
    float phase = 0;        ///< From one firing to the next, 0 to 1.
    float limiterBeat = 0;  ///< 0 to 1; the fuel is cut during the first part.
    std::array<Bank, 2> banks;
    Noise noise;
    Burst knock;
    Burst crackle;
    Resonator knockRing, crackleRing, boom, bark, rasp;
    Lag offset, turbulence, muffler;
};

}  // namespace vehicle::sound
