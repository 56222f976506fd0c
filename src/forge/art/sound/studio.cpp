/*
 * Plays notes into a stereo mix and sets its final level. Record sums the timbres of each note's
 * instrument into a dry mix and two sends, then adds the echo and reverb. RecordEffect trims that
 * take and scales it to a peak; RecordLoop folds its tail onto its start and levels it by average
 * energy. Rendered notes are cached under the address of their timbre, so the instruments must
 * stay as the constructor left them.
 */
#include "forge/art/sound/studio.h"

#include <algorithm>
#include <cmath>

#include "base/content.h"
#include "base/table.h"
#include "forge/art/sound/room.h"

namespace forge {
namespace {

constexpr double kTailSeconds = 6;  ///< Longer than any release and its reverb.
constexpr double kEffectBeatSeconds = 0.2;
constexpr double kEchoBeats = 0.75;
constexpr float kAudibleShare = 0.004f;  ///< Of an effect's peak; about -48 dB.
constexpr double kFadeSeconds = 0.01;
constexpr float kLoopRms = 0.21f;
constexpr float kLoopCeiling = 0.95f;

float Level(glm::vec2 frame)
{
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

/// How far the ducking has closed at a frame: fully just after each beat, then opening again.
float Ducking(size_t frame, double beatSeconds)
{
    const double beats = frame / (beatSeconds * kSampleRateHz);
    const auto phase = static_cast<float>(beats - std::floor(beats));
    const float opening = std::max(1 - phase / 0.6f, 0.0f);
    // The first term closes the duck over the first 2% of a beat, as an instant drop would click.
    // At phase 0.3 the second gives 0.5 squared, or 0.25, and from 0.6 on there is no ducking.
    return std::min(phase / 0.02f, opening * opening);
}

}  // namespace

Studio::Studio()
{
    for (const auto& row : base::LoadTable("sound/instruments.csv")) {
        // Rows that share a name become layers of one instrument. Growing the vector can move its
        // timbres, so no address may be taken until the table is read.
        instruments[row.Text("instrument")].push_back(row.As<Timbre>());
    }
}

Stereo Studio::RecordEffect(const std::vector<Note>& notes, float peak)
{
    Stereo sound = Record(notes, kEffectBeatSeconds);
    for (glm::vec2& frame : sound) {
        frame = glm::vec2((frame.x + frame.y) / 2);
    }
    // Measured after the fold to mono, which can lower the peak. The take is never empty, because
    // Record adds the tail even to no notes at all.
    const float loudest = Level(std::ranges::max(sound, {}, Level));
    while (!sound.empty() && Level(sound.back()) <= kAudibleShare * loudest)
        sound.pop_back();

    const float fadeFrames = FramesIn(kFadeSeconds);
    for (size_t i = 0; i < sound.size(); ++i) {
        // The last 441 frames fade out, down to 1/441 at the final one, so the cut made above
        // doesn't click.
        sound[i] *= peak / loudest * std::min((sound.size() - i) / fadeFrames, 1.0f);
    }
    return sound;
}

Stereo Studio::RecordLoop(const std::vector<Note>& notes, double seconds, double beatSeconds)
{
    const Stereo take = Record(notes, beatSeconds);
    Stereo loop(FramesIn(seconds));
    for (size_t i = 0; i < take.size(); ++i) {
        // The remainder lets a take of any length wrap, more than once if the loop is shorter than
        // the tail.
        loop[i % loop.size()] += take[i];
    }

    double energy = 0;
    for (const glm::vec2 frame : loop) {
        energy += (frame.x * frame.x + frame.y * frame.y) / 2;
    }
    const auto gain = static_cast<float>(kLoopRms / std::sqrt(energy / loop.size()));
    for (glm::vec2& frame : loop) {
        // The tanh leaves quiet samples almost in proportion and bends loud ones, so peaks that
        // the gain pushes past full scale end within 0.95.
        frame = kLoopCeiling * glm::vec2(std::tanh(gain * frame.x), std::tanh(gain * frame.y));
    }
    return loop;
}

Stereo Studio::Record(const std::vector<Note>& notes, double beatSeconds)
{
    double end = 0;
    for (const Note& note : notes) {
        end = std::max(end, note.start + note.held);
    }
    Stereo mix(FramesIn(end + kTailSeconds));
    // Both sends copy the mix while it is still silent, which gives all three the same length.
    Stereo toReverb = mix;
    Stereo toEcho = mix;

    for (const Note& note : notes) {
        const auto instrument = instruments.find(note.instrument);
        if (instrument == instruments.end()) {
            throw base::ContentError(fmt::format("no instrument \"{}\"", note.instrument));
        }
        for (const Timbre& timbre : instrument->second) {
            const Stereo& frames = Rendered(timbre, note);
            const size_t first = FramesIn(note.start);
            // Cuts off a note whose release would outlast the tail.
            const size_t last = std::min(first + frames.size(), mix.size());
            for (size_t at = first; at < last; ++at) {
                // Uses the place in the mix, not in the note, so that ducked notes dip together on
                // the beat.
                const float dip = timbre.duck > 0 ? timbre.duck * Ducking(at, beatSeconds) : 0;
                const glm::vec2 frame = frames[at - first] * (note.gain * (1 - dip));
                mix[at] += frame;
                toReverb[at] += frame * timbre.reverb;
                toEcho[at] += frame * timbre.echo;
            }
        }
    }
    // The echo goes into the mix and not into the reverb's send, so the repeats stay dry. At 0.5 s
    // per beat they come 0.375 s apart.
    AddEcho(toEcho, kEchoBeats * beatSeconds, mix);
    AddReverb(toReverb, mix);
    return mix;
}

const Stereo& Studio::Rendered(const Timbre& timbre, const Note& note)
{
    // Lengths are compared exactly, so a note is rendered anew for the slightest difference. Map
    // entries don't move when others are added, which keeps the returned reference valid.
    const auto [entry, isNew] = renderedNotes.try_emplace({&timbre, note.pitch, note.held});
    if (isNew) entry->second = RenderNote(timbre, note.pitch, note.held);
    return entry->second;
}

}  // namespace forge
