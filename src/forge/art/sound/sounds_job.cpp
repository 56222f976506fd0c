/*
 * Performs the effects and songs described in tables and writes them as WAV files, mono for
 * effects and stereo for songs. Both passes first gather all the notes of a sound, because the
 * studio sets its level as a whole. One Studio serves both, so a note that is rendered once can be
 * used again.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/table.h"
#include "forge/art/job.h"
#include "forge/art/output.h"
#include "forge/art/sound/studio.h"

namespace forge {
namespace {

constexpr int kBeatsPerBar = 4;

/// A 16-bit WAV file of the left channel, or of both.
std::string WavFile(const Stereo& sound, int channels)
{
    constexpr int kSampleBytes = 2;
    std::string bytes;
    // Writes the low bytes first, as WAV requires: 44100, or 0xAC44, starts with 0x44. A negative
    // sample converts to its two's complement, whose low two bytes are the 16-bit value.
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>(value >> 8 * i);
        }
    };

    const size_t dataBytes = sound.size() * channels * kSampleBytes;
    bytes += "RIFF";
    // The RIFF size leaves out the 8 bytes up to and including itself, so 36 of the 44 header
    // bytes count.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // Size of this chunk.
    put(1, 2);   // Plain PCM.
    put(channels, 2);
    put(kSampleRateHz, 4);
    // Bytes per second, then bytes per frame and bits per sample. These must agree with the
    // channel count and rate above: stereo gives 176400, 4 and 16.
    put(kSampleRateHz * channels * kSampleBytes, 4);
    put(channels * kSampleBytes, 2);
    put(8 * kSampleBytes, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (const glm::vec2 frame : sound) {
        for (int channel = 0; channel < channels; ++channel) {
            // Without the clamp, a sample beyond full scale would wrap round to the opposite sign.
            // Scaling by 32767 keeps both directions equal.
            put(std::lround(std::clamp(frame[channel], -1.0f, 1.0f) * INT16_MAX), kSampleBytes);
        }
    }
    return bytes;
}

Phrase ReadPhrase(const base::TableRow& row, double stepSeconds)
{
    return {row.Text("instrument"), row.Text("steps"), stepSeconds, row.GetOr("transpose", 0),
            row.Get<float>("gain")};
}

void Append(std::vector<Note>& notes, const std::vector<Note>& more)
{
    notes.insert(notes.end(), more.begin(), more.end());
}

void ForgeEffects(Studio& studio, const std::filesystem::path& folder)
{
    const base::Table phrases = base::LoadTable("sound/effect_phrases.csv");
    for (const auto& effect : base::LoadTable("sound/effects.csv")) {
        const std::string& name = effect.Text("effect");
        std::vector<Note> notes;
        for (const auto& row : phrases) {
            if (row.Text("effect") != name) continue;
            const Phrase phrase = ReadPhrase(row, row.GetInRange("stepSeconds", 0.001, 10.0));
            const double start = row.GetInRange("start", 0.0, 10.0);
            // The end lies one pass after the start, so an effect's phrase plays once. No harmony
            // is given, which means its steps must name notes or drum strokes, not chord degrees.
            Append(notes, Perform(phrase, start, start + phrase.StepCount() * phrase.stepSeconds));
        }
        // A phrase made up of rests yields no notes either, and is caught here too.
        if (notes.empty()) effect.Fail("effect", "has no phrases");

        // Decibels to amplitude: -20 dB gives 0.1, and -6 dB about 0.5.
        const float peak = std::pow(10.0f, effect.GetInRange("peakDb", -60.0f, 0.0f) / 20);
        WriteBytes(folder / (name + ".wav"), WavFile(studio.RecordEffect(notes, peak), 1));
    }
}

/// The notes of one row of a song, in each of its spans of bars such as "9-16".
std::vector<Note> PerformPart(const base::TableRow& row, const Harmony& harmony)
{
    // At a tempo of 120 a bar lasts 2 s, so 16 steps per bar last 0.125 s each.
    const Phrase phrase = ReadPhrase(row, harmony.barSeconds / row.GetInRange("perBar", 1, 64));
    std::vector<Note> notes;
    for (const std::string& span : row.Get<std::vector<std::string>>("bars")) {
        const std::string_view text = span;
        const size_t dash = text.find('-');
        const auto first = base::ParseNumber<int>(text.substr(0, dash));
        // Without a dash the first substr took the whole text, so "9" means bar 9 alone.
        const auto last = dash == text.npos ? first : base::ParseNumber<int>(text.substr(dash + 1));
        if (!first || !last || *first < 1) row.Fail("bars", "is not a list of spans such as 9-16");
        // Bars count from 1 and the last one is included: with bars of 2 s, "9-16" runs from 16 s
        // to 32 s. The phrase starts afresh in each span, while its chords follow the song's own
        // bars.
        Append(notes, Perform(phrase, (*first - 1) * harmony.barSeconds, *last * harmony.barSeconds,
                              harmony));
    }
    return notes;
}

void ForgeMusic(Studio& studio, const std::filesystem::path& folder)
{
    std::map<std::string, Chord> chords;
    for (const auto& row : base::LoadTable("sound/chords.csv")) {
        chords[row.Text("chord")] = ParseChord(row.Text("notes"));
    }

    for (const auto& song : base::LoadTable("sound/songs.csv")) {
        const std::string& name = song.Text("song");
        const double beatSeconds = 60 / song.GetInRange("tempo", 30.0, 300.0);
        Harmony harmony{{}, kBeatsPerBar * beatSeconds};
        for (const std::string& chord : song.Get<std::vector<std::string>>("bars")) {
            // Has to come before the lookup below, since operator[] would quietly add an empty
            // chord under the unknown name.
            if (!chords.contains(chord)) song.Fail("bars", "has the unknown chord " + chord);
            harmony.chords.push_back(chords[chord]);
        }
        // The number of chords sets the length of the loop, and RecordLoop divides by that length.
        if (harmony.chords.empty()) song.Fail("bars", "is empty");

        std::vector<Note> notes;
        for (const auto& row : base::LoadTable("sound/music/" + name + ".csv")) {
            Append(notes, PerformPart(row, harmony));
        }
        // Notes or tails that run past the last chord's bar are folded back to the start by
        // RecordLoop.
        const double seconds = harmony.chords.size() * harmony.barSeconds;
        WriteBytes(folder / (name + ".wav"),
                   WavFile(studio.RecordLoop(notes, seconds, beatSeconds), 2));
    }
}

void ForgeSounds(const std::filesystem::path& output)
{
    Studio studio;
    ForgeEffects(studio, output / "sounds/Effects");
    ForgeMusic(studio, output / "sounds/Music");
}

const JobRegistration kRegistration("sounds", ForgeSounds);

}  // namespace
}  // namespace forge
