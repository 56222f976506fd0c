#pragma once

#include <span>

#include "vehicle/sound/accessories.h"
#include "vehicle/sound/combustion.h"
#include "vehicle/sound/signal.h"
#include "vehicle/sound/voice.h"

namespace vehicle::sound {

/// Makes the whole sound of one car, in mono at kSampleRate.
class Synthesiser {
public:
    explicit Synthesiser(const Voice& voice);

    /// Fills `block` with samples between -1 and 1. The controls and the mix may jump from one call
    /// to the next: the sound glides after them.
    void Render(const Controls& controls, const Mix& mix, std::span<float> block);

private:
    Controls Glide(const Controls& target);
    Mix Glide(const Mix& target);
    float Next(const Controls& controls, const Mix& mix);

    bool electric;
    Combustion combustion;
    ElectricMotor motor;
    Turbo turbo;
    Whine supercharger, gears;
    TyreSqueal tyres;
    BodyNoise body;

    Lag rpm, load, speed, boost, wheelspin, running;
    Lag volume, turboVolume, superchargerVolume, gearboxVolume, aggressiveness, midBoost;
};

}  // namespace vehicle::sound
