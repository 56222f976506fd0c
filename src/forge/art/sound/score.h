#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace forge {

/// MIDI pitches, from the lowest.
using Chord = std::vector<int>;

/// Reads "A2+E3+C#4". Throws ContentError for anything but note names.
Chord ParseChord(std::string_view text);

struct Note {
    std::string instrument;
    int pitch = 0;
    double start = 0;  ///< Seconds.
    float held = 0;    ///< Seconds.
    float gain = 1;
};

/// A line for one instrument, as equal steps separated by blanks. A step is one of
///
///     C#4 or C4+E4   those notes          .   a rest
///     1 to 9         that note of the     -   the step before, held on
///                    chord in force       x   a drum stroke, and o a soft one
///     *              the chord, less its bass note
struct Phrase {
    std::string instrument;
    std::string steps;
    double stepSeconds = 0;
    int transpose = 0;  ///< Semitones.
    float gain = 1;

    size_t StepCount() const;
};

/// The chords of a piece, one to a bar; they repeat when they run out.
struct Harmony {
    std::vector<Chord> chords;
    double barSeconds = 1;
};

/// The notes of a phrase repeated from `start` until `end` (s). Throws ContentError for a bad step.
std::vector<Note> Perform(const Phrase& phrase, double start, double end,
                          const Harmony& harmony = {});

}  // namespace forge
