/*
 * Adds echo and reverb to a mix by running delay lines over a whole signal. The lines are as long
 * as the input and stop where it stops, so the caller has to leave silence at its end for the
 * tails. The reverb treats the channels separately, summing parallel combs and then smearing the
 * sum through all-passes in series.
 */
#include "forge/art/sound/room.h"

namespace forge {
namespace {

constexpr float kEchoFeedback = 0.42f;
constexpr float kCombFeedback = 0.85f;
constexpr float kAllPassGain = 0.6f;
constexpr float kReverbGain = 0.12f;
/// Share of the way that a low-pass in a feedback path moves each sample.
constexpr float kTrebleKept = 0.55f;
/// Keeps a dying tail out of the denormal range, where arithmetic is slow.
constexpr float kFloor = 1e-20f;

// Primes, so that no two delays reinforce the same frequencies.
constexpr size_t kCombFrames[] = {1123, 1237, 1361, 1453, 1567, 1699, 1811};
constexpr size_t kAllPassFrames[] = {521, 373, 211};
// Lengthens the right channel's combs so that its tail differs from the left's even when both get
// the same input.
constexpr size_t kRightChannelExtraFrames = 30;

using Mono = std::vector<float>;

void AddComb(const Mono& input, size_t delay, Mono& output)
{
    Mono line(input.size());
    float dulled = 0;
    for (size_t i = 0; i < input.size(); ++i) {
        const float delayed = i < delay ? 0 : line[i - delay];
        // The low-pass sits inside the loop, so a repeat loses more treble on each trip round.
        dulled += kTrebleKept * (delayed - dulled);
        line[i] = input[i] + kCombFeedback * dulled + kFloor;
        output[i] += delayed;
    }
}

void Diffuse(Mono& signal, size_t delay)
{
    Mono line(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        const float delayed = i < delay ? 0 : line[i - delay];
        line[i] = signal[i] + kAllPassGain * delayed + kFloor;
        // The line takes in signal[i] before this overwrites it, which lets the filter work in
        // place. Feeding back and forward with the same gain spreads the sound in time without
        // favouring a frequency.
        signal[i] = delayed - kAllPassGain * line[i];
    }
}

}  // namespace

void AddEcho(const Stereo& input, double delaySeconds, Stereo& mix)
{
    const size_t delay = FramesIn(delaySeconds);
    Stereo line(input.size());
    glm::vec2 dulled{0};
    for (size_t i = 0; i < input.size(); ++i) {
        const glm::vec2 delayed = i < delay ? glm::vec2(0) : line[i - delay];
        dulled += kTrebleKept * (delayed - dulled);
        // Swapping x and y sends each repeat to the other side. As the input enters on the left,
        // the first repeat is heard there and the second on the right, at 0.42 of the level or
        // less.
        line[i] = kEchoFeedback * glm::vec2(dulled.y, dulled.x) + kFloor;
        line[i].x += (input[i].x + input[i].y) / 2;
        mix[i] += dulled;
    }
}

void AddReverb(const Stereo& input, Stereo& mix)
{
    for (const int channel : {0, 1}) {
        Mono dry(input.size());
        for (size_t i = 0; i < input.size(); ++i) {
            dry[i] = input[i][channel];
        }
        Mono wet(input.size());
        for (const size_t delay : kCombFrames) {
            AddComb(dry, delay + channel * kRightChannelExtraFrames, wet);
        }
        for (const size_t delay : kAllPassFrames) {
            Diffuse(wet, delay);
        }
        for (size_t i = 0; i < input.size(); ++i) {
            mix[i][channel] += kReverbGain * wet[i];
        }
    }
}

}  // namespace forge
