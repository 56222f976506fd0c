/*
 * Renders one note of one timbre as stereo frames. For each frame, RenderNote works out pitch,
 * filter cutoff and envelope level once and passes them to two channels that differ in tuning and
 * noise seed, then pans and scales the pair. A channel carries its phase, noise and filter state
 * from one sample to the next, so Next has to run exactly once per frame, in order.
 */
#include "forge/art/sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace forge {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kVibratoHz = 5.5f;
constexpr float kVibratoOnsetSeconds = 0.35f;
// Stays below half the sample rate, where the tangent in RenderNote has its pole. At 44100 Hz this
// is 19845 Hz.
constexpr float kHighestCutoffHz = 0.45f * kSampleRateHz;

/// A falling ramp, in phase with Sine so that the two add up. Its jump is rounded off over a
/// sample each way, which keeps aliasing low.
float Saw(double cycles, float step)
{
    // Whole cycles are dropped in double precision before narrowing, so a long note keeps an
    // accurate phase.
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    const float ramp = 1 - 2 * phase;
    // At phase 0 the ramp is 1 and the correction takes off 1; just before the wrap the ramp nears
    // -1 and the next line adds nearly 1. Both sides of the jump therefore meet at 0.
    if (phase < step) return ramp - (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return ramp + (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return ramp;
}

float Sine(double cycles)
{
    return std::sin(2 * kPi * static_cast<float>(cycles - std::floor(cycles)));
}

/// The oscillator and state-variable filter of one channel.
class Channel {
public:
    // `side` is -1 for left and 1 for right. The seeds differ so that the two channels don't hiss
    // in unison. The timbre is held by reference and must outlive the channel.
    Channel(const Timbre& timbre, float side)
        : timbre(timbre), tuning(std::exp2(side * timbre.detune / 1200)), noise(side > 0 ? 7 : 11)
    {
    }

    /// `step` is the note's cycles per sample, and `warp` is tan(pi cutoff / sample rate).
    float Next(float step, float warp, float brightness)
    {
        const float sample = Oscillate(step * tuning, brightness);
        return Filter(timbre.drive > 0 ? std::tanh(timbre.drive * sample) : sample, warp);
    }

private:
    float Oscillate(float step, float brightness)
    {
        cycles += step;
        switch (timbre.wave) {
            case Waveform::Sine:
                return Sine(cycles);
            case Waveform::Saw:
                return Saw(cycles, step);
            case Waveform::Square:
                // Subtracting a saw half a cycle ahead cancels the slopes and leaves 0.7 for the
                // first half of the cycle and -0.7 for the second.
                return 0.7f * (Saw(cycles, step) - Saw(cycles + 0.5, step));
            case Waveform::Bell:
                // `brightness` is the envelope level, so the modulation shrinks as the note dies
                // and a bell ends close to a plain sine.
                return Sine(cycles + 0.25f * brightness * Sine(cycles * timbre.overtone));
            case Waveform::Noise:
                break;
        }
        return 2 * static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
    }

    float Filter(float input, float warp)
    {
        const float damping = 1 / timbre.resonance;
        // The high-pass output depends on the band and low outputs of the same sample, which
        // depend on it in turn. This is that loop solved for `high`, so no extra sample of delay
        // creeps into the feedback.
        const float high =
            (input - (damping + warp) * bandState - lowState) / (1 + warp * (damping + warp));
        const float band = warp * high + bandState;
        const float low = warp * band + lowState;
        bandState = band + warp * high;
        lowState = low + warp * band;
        if (timbre.filter == Passband::Low) return low;
        return timbre.filter == Passband::Band ? band : high;
    }

    const Timbre& timbre;
    float tuning;
    std::minstd_rand noise;
    double cycles = 0;
    float bandState = 0;
    float lowState = 0;
};

float Envelope(const Timbre& timbre, float time, float heldSeconds)
{
    const float rise = std::min(time / timbre.attack, 1.0f);
    const float fall = std::exp(-std::max(time - timbre.attack, 0.0f) / timbre.decay);
    // Before the release this exceeds 1 and is clamped. Halfway through it is 0.5, which the
    // squaring below turns into 0.25.
    const float remaining = std::clamp(1 - (time - heldSeconds) / timbre.release, 0.0f, 1.0f);
    return rise * std::lerp(timbre.sustain, 1.0f, fall) * remaining * remaining;
}

float FrequencyHz(const Timbre& timbre, int pitch, float time)
{
    const float bend = timbre.bend * std::exp(-time / timbre.bendTime);
    const float vibrato =
        timbre.vibrato * std::min(time / kVibratoOnsetSeconds, 1.0f) * Sine(kVibratoHz * time);
    // Pitch 69 is 440 Hz and 12 semitones double it, so 81 gives 880 Hz. At time 0 the whole bend
    // applies and the vibrato is still nil.
    return 440 * std::exp2((pitch - 69 + timbre.transpose + bend + vibrato) / 12);
}

}  // namespace

Stereo RenderNote(const Timbre& timbre, int pitch, float heldSeconds)
{
    Channel left(timbre, -1);
    Channel right(timbre, 1);
    // The squares add up to 2 at any pan, which keeps the power steady: the centre gives 1 and 1,
    // hard right 0 and about 1.41.
    const glm::vec2 balance{std::sqrt(1 - timbre.pan), std::sqrt(1 + timbre.pan)};

    Stereo frames(FramesIn(heldSeconds + timbre.release));
    for (size_t i = 0; i < frames.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRateHz;
        const float step = FrequencyHz(timbre, pitch, time) / kSampleRateHz;
        const float cutoff =
            timbre.cutoff * std::exp2(timbre.sweep * std::exp(-time / timbre.sweepTime));
        // The cap has to follow the sweep: a cutoff of 16000 Hz with a sweep of one octave starts
        // at 32000 Hz.
        const float warp = std::tan(kPi * std::min(cutoff, kHighestCutoffHz) / kSampleRateHz);
        const float level = Envelope(timbre, time, heldSeconds);
        frames[i] = glm::vec2(left.Next(step, warp, level), right.Next(step, warp, level)) *
                    balance * (level * timbre.gain);
    }
    return frames;
}

}  // namespace forge
