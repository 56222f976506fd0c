#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

/// The small building blocks of the synthesiser. Each takes and gives one sample at a time.
namespace vehicle::sound {

constexpr int kSampleRate = 44100;
constexpr float kSampleSeconds = 1.f / kSampleRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Drops values too small to hear, which would otherwise decay into slow denormal arithmetic.
inline float Flush(float value)
{
    return std::abs(value) < 1e-12f ? 0 : value;
}

/// Follows its input with a lag: a smoother of controls, or a gentle low-pass filter.
struct Lag {
    float value = 0;

    float Follow(float target, float seconds)
    {
        value = Flush(value + (target - value) * kSampleSeconds / (seconds + kSampleSeconds));
        return value;
    }
    float LowPass(float input, float hertz) { return Follow(input, 1 / (kTurn * hertz)); }
    float HighPass(float input, float hertz) { return input - LowPass(input, hertz); }
};

/// A band-pass filter with a gain of 1 at its centre, which may move freely.
class Resonator {
public:
    float Ring(float input, float hertz, float sharpness)
    {
        const float g = kTurn / 2 * hertz * kSampleSeconds;
        const float damping = 1 / sharpness;
        const float band = (bandState + g * (input - lowState)) / (1 + g * (g + damping));
        bandState = Flush(2 * band - bandState);
        lowState = Flush(lowState + 2 * g * band);
        return band * damping;
    }

private:
    float bandState = 0;
    float lowState = 0;
};

/// A sine whose pitch may move freely. It fades out before it would fold over the sample rate.
class Oscillator {
public:
    float Next(float hertz)
    {
        phase += hertz * kSampleSeconds;
        phase -= std::floor(phase);
        return std::sin(kTurn * phase) * std::clamp((16000 - hertz) / 4000, 0.f, 1.f);
    }

private:
    float phase = 0;
};

/// White noise from -1 to 1, the same on every run.
class Noise {
public:
    float Next()
    {
        state = state * 1664525 + 1013904223;
        return static_cast<float>(static_cast<std::int32_t>(state)) / 2147483648.f;
    }

private:
    std::uint32_t state = 1;
};

/// The loudness of a short event: it swells in two milliseconds, so as not to click, and dies away.
class Burst {
public:
    void Strike(float strength) { energy.value = std::max(energy.value, strength); }
    float Next(float decaySeconds) { return level.Follow(energy.Follow(0, decaySeconds), 0.002f); }

private:
    Lag energy;
    Lag level;
};

}  // namespace vehicle::sound
