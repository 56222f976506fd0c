#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "base/enum_names.h"
#include "base/record.h"

namespace forge {

inline constexpr int kSampleRateHz = 44100;

/// Frames of left and right samples; full scale is 1.
using Stereo = std::vector<glm::vec2>;

inline size_t FramesIn(double seconds)
{
    return static_cast<size_t>(seconds * kSampleRateHz + 0.5);
}

NAMED_ENUM(Waveform, Sine, Saw, Square, Bell, Noise);
NAMED_ENUM(Passband, Low, Band, High);

/// One oscillator, filter and envelope. An instrument is one or more of these sounding together.
struct Timbre {
    Waveform wave = Waveform::Sine;
    float transpose = 0;     ///< Semitones.
    float detune = 0;        ///< The left channel is this flat and the right this sharp (cents).
    float bend = 0;          ///< Where the pitch starts (semitones from the note).
    float bendTime = 0.05f;  ///< Time constant of its glide to the note (s).
    float vibrato = 0;       ///< Depth (semitones).
    float overtone = 3.5f;   ///< Ratio of a Bell's modulator to its note.
    float drive = 0;         ///< Gain into the distortion; 0 for none.

    Passband filter = Passband::Low;
    float cutoff = 16000;    ///< Hz.
    float sweep = 0;         ///< Where the cutoff starts (octaves from `cutoff`).
    float sweepTime = 0.1f;  ///< Time constant of its glide to `cutoff` (s).
    float resonance = 0.7f;  ///< The filter's Q.

    float attack = 0.002f;  ///< Seconds.
    float decay = 0.2f;     ///< Time constant of the fall to `sustain` (s).
    float sustain = 0;      ///< Share of the peak.
    float release = 0.05f;  ///< Seconds.

    float gain = 1;
    float pan = 0;     ///< From -1, left, to 1, right.
    float reverb = 0;  ///< Share sent to the reverb.
    float echo = 0;    ///< Share sent to the echo.
    float duck = 0;    ///< How far music dips it on each beat, to make room for the kick.

    RECORD_FIELDS(wave, transpose, detune, bend, bendTime, vibrato, overtone, drive, filter, cutoff,
                  sweep, sweepTime, resonance, attack, decay, sustain, release, gain, pan, reverb,
                  echo, duck)
};

using Instrument = std::vector<Timbre>;

/// A note of a MIDI pitch, held for a time and then released.
Stereo RenderNote(const Timbre& timbre, int pitch, float heldSeconds);

}  // namespace forge
