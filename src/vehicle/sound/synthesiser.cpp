/*
 * Turns controls that hold for a whole block into samples that change smoothly. For each sample,
 * Render lets both Glide overloads move their filters one step toward the targets, Next mixes the
 * sources from the smoothed values, and tanh bounds the sum. Sources and filters keep their state
 * from block to block, so the blocks of one car must be rendered in order by the same Synthesiser.
 */
#include "vehicle/sound/synthesiser.h"

namespace vehicle::sound {
namespace {

/// Long enough to hide the steps between frames, short enough for a shift to stay crisp (s).
constexpr float kControlGlide = 0.03f;
constexpr float kLoadGlide = 0.015f;
constexpr float kIgnitionGlide = 0.1f;

constexpr float kSuperchargerPulsesPerTurn = 15;
constexpr float kGearWhineHertzPerSpeed = 48;  ///< For each m/s.
constexpr float kFullGearWhineSpeed = 8;       ///< m/s.
constexpr float kReverseWhineVolume = 0.2f;
constexpr float kTyreLevel = 0.34f;
/// The sum is bent smoothly toward this level, which it never passes.
constexpr float kCeiling = 0.95f;

}  // namespace

Synthesiser::Synthesiser(const Voice& voice)
    : electric(voice.layout == Layout::Electric), combustion(voice)
{
}

void Synthesiser::Render(const Controls& controls, const Mix& mix, std::span<float> block)
{
    // Copied so that reverse can raise the gearbox target before it glides: at a volume of 0.75
    // the floor is 0.15.
    Mix heard = mix;
    // Reverse is a straight-cut gear in any gearbox.
    if (controls.reversing) heard.gearbox = std::max(mix.gearbox, kReverseWhineVolume * mix.volume);
    for (float& sample : block) {
        const float on = running.Follow(controls.running ? 1 : 0, kIgnitionGlide);
        sample = kCeiling * std::tanh(on * Next(Glide(controls), Glide(heard)));
    }
}

Controls Synthesiser::Glide(const Controls& target)
{
    // The flags and maxRpm pass through unsmoothed and switch at once.
    Controls now = target;
    now.rpm = rpm.Follow(target.rpm, kControlGlide);
    // Load glides twice as fast as boost, so a lifted throttle still finds pressure to blow off:
    // if both drop from 1 to 0 together, load passes 0.25 after about 21 ms, when boost is still
    // near 0.5.
    now.load = load.Follow(target.load, kLoadGlide);
    now.speed = speed.Follow(target.speed, kControlGlide);
    now.boost = boost.Follow(target.boost, kControlGlide);
    now.wheelspin = wheelspin.Follow(target.wheelspin, kControlGlide);
    return now;
}

Mix Synthesiser::Glide(const Mix& target)
{
    Mix now = target;
    now.volume = volume.Follow(target.volume, kControlGlide);
    now.turbo = turboVolume.Follow(target.turbo, kControlGlide);
    now.supercharger = superchargerVolume.Follow(target.supercharger, kControlGlide);
    now.gearbox = gearboxVolume.Follow(target.gearbox, kControlGlide);
    now.aggressiveness = aggressiveness.Follow(target.aggressiveness, kControlGlide);
    now.midBoost = midBoost.Follow(target.midBoost, kControlGlide);
    return now;
}

float Synthesiser::Next(const Controls& controls, const Mix& mix)
{
    const float engine = electric ? motor.Next(controls) : combustion.Next(controls, mix);
    float sound =
        mix.volume * (engine + kTyreLevel * tyres.Next(controls) + body.Next(controls, mix));

    // A muted source is skipped and its state stands still. The volume glides down until Flush
    // makes it exactly 0, so the skip cuts off nothing audible.
    if (mix.turbo > 0) sound += mix.turbo * turbo.Next(controls);
    const float strain = 0.12f + 0.38f * controls.load;
    if (mix.supercharger > 0) {
        sound += mix.supercharger * 2 * strain * std::min(controls.rpm / controls.maxRpm, 1.f) *
                 supercharger.Next(controls.rpm / 60 * kSuperchargerPulsesPerTurn);
    }
    if (mix.gearbox > 0) {
        sound += mix.gearbox * strain * std::min(controls.speed / kFullGearWhineSpeed, 1.f) / 2 *
                 gears.Next(controls.speed * kGearWhineHertzPerSpeed);
    }
    return sound;
}

}  // namespace vehicle::sound
