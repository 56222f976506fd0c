/*
 * Turns phrases written as text into timed notes. Perform splits the text, measures how long each
 * step is held and asks Pitches what it sounds. Pitches takes the notes from the step itself or
 * from the harmony's chord for the bar at that time. Text that fits neither ends in a
 * ContentError.
 */
#include "forge/art/sound/score.h"

#include <cmath>

#include <fmt/core.h>

#include "base/content.h"
#include "base/text.h"

namespace forge {
namespace {

constexpr int kDrumPitch = 60;
constexpr float kSoftStrokeGain = 0.45f;
/// A note ends a little before its last step does, so that repeated notes stay apart.
constexpr double kGapSteps = 0.1;

int ParsePitch(std::string_view name)
{
    // A letter's position is its distance from C in semitones, with blanks for the black keys: G
    // is at 7.
    constexpr std::string_view kLettersBySemitone = "C D EF G A B";
    const size_t semitone = name.size() < 2 ? name.npos : kLettersBySemitone.find(name[0]);
    if (semitone != name.npos) {
        const int accidental = (name[1] == '#') - (name[1] == 'b');
        if (const auto octave = base::ParseNumber<int>(name.substr(accidental == 0 ? 1 : 2))) {
            // "C#4" gives 12 * 5 + 0 + 1 = 61, and "A4" gives 69.
            return 12 * (*octave + 1) + static_cast<int>(semitone) + accidental;
        }
    }
    throw base::ContentError(fmt::format("\"{}\" is not a note", name));
}

std::vector<std::string> Steps(std::string_view text)
{
    std::vector<std::string> steps = base::Split(text, ' ');
    // Drops the empty pieces that repeated blanks leave, so phrases can be lined up in columns.
    std::erase(steps, "");
    return steps;
}

Chord Pitches(const std::string& step, double time, const Harmony& harmony)
{
    if (step == "." || step == "-") return {};
    if (step == "x" || step == "o") return {kDrumPitch};

    const auto degree = base::ParseNumber<size_t>(step);
    // Without chords, a number or "*" also lands in ParseChord, which rejects it.
    if (harmony.chords.empty() || (!degree && step != "*")) return ParseChord(step);

    // The margin keeps a step on the bar line out of the bar before it.
    const auto bar = static_cast<size_t>(time / harmony.barSeconds + 1e-6);
    // Bars count from time 0, not from the start of the phrase. With four chords, the sixth bar
    // (index 5) gets the second one.
    const Chord& chord = harmony.chords[bar % harmony.chords.size()];
    if (!degree) return {chord.begin() + 1, chord.end()};
    if (*degree < 1 || *degree > chord.size()) {
        throw base::ContentError(fmt::format("the chord of bar {} has no note {}", bar + 1, step));
    }
    return {chord[*degree - 1]};
}

}  // namespace

Chord ParseChord(std::string_view text)
{
    Chord chord;
    for (const std::string& name : base::Split(text, '+')) {
        chord.push_back(ParsePitch(name));
    }
    return chord;
}

size_t Phrase::StepCount() const
{
    return Steps(steps).size();
}

std::vector<Note> Perform(const Phrase& phrase, double start, double end, const Harmony& harmony)
{
    const std::vector<std::string> steps = Steps(phrase.steps);
    // The loop below takes indices modulo the number of steps, which must not be zero.
    if (steps.empty()) return {};

    std::vector<Note> notes;
    // Rounded, because the division may fall just short of a whole number.
    const long count = std::lround((end - start) / phrase.stepSeconds);
    for (long i = 0; i < count; ++i) {
        long length = 1;
        // Looks ahead across the phrase's repeats but not past the last step to be played. "C4 - -
        // E4" gives C4 a length of 3, held for 2.9 steps; a "-" that opens the phrase prolongs the
        // last note of the pass before.
        while (i + length < count && steps[(i + length) % steps.size()] == "-")
            ++length;

        const std::string& step = steps[i % steps.size()];
        const double time = start + i * phrase.stepSeconds;
        for (const int pitch : Pitches(step, time, harmony)) {
            notes.push_back({phrase.instrument, pitch + phrase.transpose, time,
                             static_cast<float>((length - kGapSteps) * phrase.stepSeconds),
                             phrase.gain * (step == "o" ? kSoftStrokeGain : 1)});
        }
    }
    return notes;
}

}  // namespace forge
