/*
 * Checks the notes that Perform reads from a phrase, the pitch of rendered notes, the seam of a
 * recorded loop, and that effect types have a sound file. Notes are compared as data where
 * possible, and otherwise by counting or comparing samples.
 */
#include <gmock/gmock.h>

#include "base/content.h"
#include "core/model/sfx_type.h"
#include "forge/art/sound/studio.h"

namespace forge {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;

auto Plays(int pitch, double start, float held)
{
    return FieldsAre("lead", pitch, DoubleEq(start), FloatEq(held), 1);
}

TEST(Sounds, APhraseRepeatsAndFollowsTheChords)
{
    const Harmony harmony{{ParseChord("A2+C#4"), ParseChord("Bb2+D4")}, 4};
    // The four steps fill one chord and repeat for the next. The "1" plays A2, 45, and "-" holds
    // it through a second beat, less 0.1; "." rests and "*" plays C#4, 61, at beat 3.
    EXPECT_THAT(Perform({"lead", "1 - . *", 1}, 0, 8, harmony),
                ElementsAre(Plays(45, 0, 1.9f), Plays(61, 3, 0.9f), Plays(46, 4, 1.9f),
                            Plays(62, 7, 0.9f)));

    for (const char* step : {"H4", "C", "3", "0"}) {
        EXPECT_THROW(Perform({"lead", step, 1}, 0, 1, harmony), base::ContentError) << step;
    }
}

TEST(Sounds, NotesAreInTune)
{
    for (const Waveform wave : {Waveform::Sine, Waveform::Saw, Waveform::Square}) {
        const Stereo note = RenderNote({.wave = wave, .cutoff = 600, .sustain = 1}, 69, 1);
        int cycles = 0;
        for (size_t i = 1; i < FramesIn(1); ++i) {
            // A wave rises through zero once a cycle, and pitch 69 is the A of 440 Hz.
            cycles += note[i - 1].x < 0 && note[i].x >= 0;
        }
        EXPECT_NEAR(cycles, 440, 1);
    }
}

TEST(Sounds, ALoopCarriesItsLastNoteOverTheSeam)
{
    // The note starts at 0.8 and lasts 0.4, so its end runs past the loop's length of 1 and must
    // sound at the start.
    const Stereo loop = Studio().RecordLoop({{"whistle", 45, 0.8, 0.4f}}, 1, 0.5);
    ASSERT_EQ(loop.size(), FramesIn(1));
    EXPECT_NEAR(loop.front().x, loop.back().x, 0.02);

    float loudestAtStart = 0;
    for (size_t i = 0; i < FramesIn(0.05); ++i) {
        loudestAtStart = std::max(loudestAtStart, loop[i].x);
    }
    EXPECT_GT(loudestAtStart, 0.1);
}

TEST(Sounds, EveryEffectTypeHasOne)
{
    for (const auto type : base::EnumValues<core::SFXType>()) {
        const std::string path = fmt::format("sounds/Effects/{}.wav", base::EnumName(type));
        EXPECT_TRUE(type == core::SFXType::None || base::FindContent(path)) << path;
    }
}

}  // namespace
}  // namespace forge
