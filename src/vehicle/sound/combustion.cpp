#include "vehicle/sound/combustion.h"

#include <string_view>
#include <utility>

namespace vehicle::sound {
namespace {

constexpr float kSpeedOfSoundInExhaust = 520;  ///< m/s.
constexpr float kPipeReflection = -0.38f;
constexpr float kPipeLossHertz = 2400;
constexpr float kPulseWidth = 0.12f;  ///< As a share of the time between two firings.
constexpr float kLimiterBeatHertz = 13;
constexpr float kLimiterCutShare = 0.45f;
constexpr float kMostCracklesPerSecond = 14;
constexpr int kMostCylinders = 16;

/// What sets a layout's exhaust apart.
struct Plumbing {
    std::string_view banks;  ///< Which pipe each firing goes into, repeated as needed.
    float secondBankLevel;
    float secondPipeLength;  ///< As a multiple of the first.
};

Plumbing PlumbingOf(Layout layout)
{
    switch (layout) {
        case Layout::Vee:
            return {"01", 0.8f, 1.07f};
        case Layout::CrossPlane:
            return {"01001011", 0.5f, 1.3f};
        case Layout::Flat:
            return {"0011", 0.7f, 1.25f};
        default:
            return {"0", 1, 1};
    }
}

std::vector<float> Pipe(float metres)
{
    return std::vector<float>(
        static_cast<size_t>(2 * metres / kSpeedOfSoundInExhaust * kSampleRate));
}

Voice WithinReason(Voice voice)
{
    voice.cylinders = std::clamp(voice.cylinders, 1, kMostCylinders);
    voice.litres = voice.litres > 0.5f ? std::min(voice.litres, 10.f) : 0.5f;
    return voice;
}

}  // namespace

Combustion::Combustion(const Voice& heard)
    : voice(WithinReason(heard)),
      order(FiringOrder(voice)),
      boomHertz(230 / std::sqrt(voice.litres))
{
    const float metres = 0.7f + 0.12f * voice.litres;
    banks[0].pipe = Pipe(metres);
    banks[1].pipe = Pipe(metres * PlumbingOf(voice.layout).secondPipeLength);
}

std::vector<Combustion::Firing> Combustion::FiringOrder(const Voice& voice)
{
    // No two cylinders are alike, which fills the gaps between the harmonics with growl.
    constexpr float kCylinderSpread = 0.16f;
    const Plumbing plumbing = PlumbingOf(voice.layout);
    Noise tolerance;
    std::vector<Firing> order(voice.FiringsPerTwoTurns());
    for (size_t i = 0; i < order.size(); ++i) {
        const bool second = plumbing.banks[i % plumbing.banks.size()] == '1';
        order[i] = {second, (second ? plumbing.secondBankLevel : 1) *
                                (1 + kCylinderSpread * tolerance.Next())};
    }
    return order;
}

float Combustion::Bank::Echo(float pulse)
{
    const float sound = pulse + kPipeReflection * wallLoss.LowPass(pipe[position], kPipeLossHertz);
    pipe[position] = sound;
    if (++position == pipe.size()) position = 0;
    return sound;
}

/// Turns the crank by one sample, and gives the pressure that leaves the pipes.
float Combustion::Fire(const Controls& controls, const Mix& mix)
{
    const float hertz = std::max(voice.FiringHertz(controls.rpm), 1.f);
    const float advance = std::min(hertz * kSampleSeconds, 0.5f);
    limiterBeat += kLimiterBeatHertz * kSampleSeconds;
    limiterBeat -= std::floor(limiterBeat);

    std::array impulses{std::exchange(banks[0].pending, 0.f), std::exchange(banks[1].pending, 0.f)};
    phase += advance;
    if (phase >= 1) {
        phase -= 1;
        const Firing& firing = order[next];
        next = (next + 1) % order.size();
        const bool cut = controls.onLimiter && limiterBeat < kLimiterCutShare;
        const float unevenness = (mix.shake ? 0.4f : 0.16f) * (1 - 0.6f * controls.load);
        const float strength = firing.strength * (1 + unevenness * noise.Next()) * (cut ? 0.1f : 1);
        // Shared between two samples by its exact moment, or high revs would sound grainy.
        const float early = phase / advance;
        impulses[firing.bank] += early * strength / advance;
        banks[firing.bank].pending = (1 - early) * strength / advance;
        if (voice.diesel) knock.Strike(strength);
    }

    // Under load the pulse is steeper, and so the note is brighter.
    const float steepness = voice.layout == Layout::Rotary ? 2 : 1;
    const float riseSeconds =
        std::min(std::lerp(0.08f, 0.025f, controls.load) / (steepness * hertz), 0.001f);
    const float fallSeconds = std::min(kPulseWidth / hertz, 0.004f);
    const float hiss = turbulence.LowPass(noise.Next(), 3000) * (0.25f + 0.5f * mix.aggressiveness);
    float pressure = 0;
    for (size_t i = 0; i < banks.size(); ++i) {
        const float pulse =
            banks[i].fall.Follow(banks[i].rise.Follow(impulses[i], riseSeconds), fallSeconds);
        pressure += banks[i].Echo(pulse * (1 + hiss));
    }
    // Slow pulses are narrow and tall; this keeps their height that of fast ones.
    return pressure * std::sqrt(fallSeconds * hertz / kPulseWidth);
}

float Combustion::Muffle(float exhaust, const Controls& controls, const Mix& mix)
{
    const float revs = std::min(controls.rpm / controls.maxRpm, 1.f);
    const float wave = offset.HighPass(exhaust, 25);
    const float drive = 0.55f + controls.load * (0.35f + 0.9f * mix.aggressiveness);
    const float driven = std::tanh(drive * wave) / std::sqrt(drive);
    const float shaped =
        0.7f * driven + 0.5f * boom.Ring(driven, boomHertz, 1.2f) +
        0.45f * mix.midBoost * bark.Ring(driven, 4.5f * boomHertz, 1.5f) +
        (0.3f + 0.7f * mix.aggressiveness) * controls.load * rasp.Ring(driven, 2300, 1.2f);
    const float openHertz = (voice.diesel ? 500.f : 900.f) + 5000 * controls.load * revs;
    return muffler.LowPass(shaped, openHertz) * (0.36f + 0.34f * controls.load + 0.2f * revs);
}

float Combustion::Next(const Controls& controls, const Mix& mix)
{
    const float exhaust = Muffle(Fire(controls, mix), controls, mix);
    const float clatter = knockRing.Ring(noise.Next() * knock.Next(0.0015f), 2600, 2.5f);

    // Off the throttle at high revs, unburnt fuel pops in the pipe.
    const bool overrun = controls.load < 0.15f && controls.rpm > 0.55f * controls.maxRpm;
    const float chance = kMostCracklesPerSecond * mix.aggressiveness * kSampleSeconds;
    if (overrun && !voice.diesel && std::abs(noise.Next()) < chance) crackle.Strike(1);
    const float pop = crackleRing.Ring(noise.Next() * crackle.Next(0.014f), 420, 1);
    return exhaust + 1.3f * clatter + 3 * pop;
}

}  // namespace vehicle::sound
