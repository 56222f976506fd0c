/*
 * Builds its sounds from oscillators, filtered noise and struck envelopes that keep their state
 * between calls, so each Next call moves a sound on by one sample. Where noise is used, one value
 * per call feeds several filters, which pick their own bands from it. Turbo and BodyNoise also
 * remember a flag, so that a change in the controls strikes a Burst once and later calls play it
 * out.
 */
#include "vehicle/sound/accessories.h"

namespace vehicle::sound {
namespace {

constexpr float kLoudestWindSpeed = 250 / 3.6f;  ///< m/s.

}  // namespace

float ElectricMotor::Next(const Controls& controls)
{
    struct Partial {
        float perTurn;
        float level;
    };
    constexpr Partial kPartials[] = {{2, 0.14f}, {8, 0.2f}, {12.5f, 0.07f}, {24, 0.05f}};
    constexpr float kFullVoiceRpm = 900;

    float sound = 0;
    for (size_t i = 0; i < partials.size(); ++i) {
        sound += kPartials[i].level * partials[i].Next(controls.rpm / 60 * kPartials[i].perTurn);
    }
    return sound * (0.35f + 0.65f * controls.load) * std::min(controls.rpm / kFullVoiceRpm, 1.f);
}

float Turbo::Next(const Controls& controls)
{
    // The gap between the two load thresholds keeps a throttle that hovers near one of them from
    // striking again and again.
    if (controls.load > 0.5f && controls.boost > 0.35f) primed = true;
    if (primed && controls.load < 0.25f) {
        primed = false;
        blowOff.Strike(controls.boost);
    }

    const float flow = controls.boost * (0.55f + 0.45f * controls.rpm / controls.maxRpm);
    const float air = noise.Next();
    const float spool =
        0.16f * whistle.Next(1800 + 4600 * flow) + 0.3f * intake.Ring(air, 3500, 1.5f);
    const float venting = blowOff.Next(0.16f);
    const float sneeze =
        valve.Ring(air, 1900 + 2200 * venting, 2) * (0.75f + 0.25f * flutter.Next(24));
    return spool * controls.boost + 3 * venting * sneeze;
}

float TyreSqueal::Next(const Controls& controls)
{
    // Silent up to a wheelspin of 0.08 and full from 0.48; at 0.28 the level is 0.5.
    const float level = std::clamp((controls.wheelspin - 0.08f) / 0.4f, 0.f, 1.f);
    const float grit = noise.Next();
    const float hertz = 1020 - 220 * controls.wheelspin + 2600 * wander.LowPass(grit, 25);
    return level * (0.55f * tone.Next(hertz) + 1.4f * scrub.Ring(grit, 1400, 2));
}

float BodyNoise::Next(const Controls& controls, const Mix& mix)
{
    // Both edges of a shift strike: at half strength as it begins, at full strength as it ends.
    if (controls.shifting != wasShifting) clunk.Strike(controls.shifting ? 0.5f : 1);
    wasShifting = controls.shifting;

    const float air = noise.Next();
    const float pace = mix.windNoise ? std::min(controls.speed / kLoudestWindSpeed, 1.f) : 0;
    return 0.5f * wind.LowPass(air * pace * pace, 500) +
           0.2f * nitroLevel.Follow(controls.nitro ? 1 : 0, 0.05f) * nitro.Ring(air, 4200, 0.8f) +
           3.5f * clunkRing.Ring(air * clunk.Next(0.025f), 150, 1.5f);
}

}  // namespace vehicle::sound
