/*
 * Plays generated tones and measures what comes out. ToneFile builds a WAV file in memory, which
 * becomes a clip or a file on disk, while an AudioRecorder takes the output in steps, so the
 * moment of each check is set by how much has been recorded. Level gives the loudness that the
 * tests compare.
 */
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_stream.h"
#include "engine/audio/recording.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

// This is a 441 Hz tone. At 44,100 samples a second one wave is exactly 100 samples long, on which
// the stream test relies.
constexpr float kToneRadiansPerSample = 2 * std::numbers::pi_v<float> * 441 / kAudioSampleRate;

/// A WAV file of a quiet tone.
std::string ToneFile(float seconds)
{
    std::string file;
    // Writes the lowest byte first, as WAV files need: 16 in four bytes becomes 16, 0, 0, 0.
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            file += static_cast<char>(value >> 8 * i);
        }
    };
    const auto samples = static_cast<std::uint32_t>(seconds * kAudioSampleRate);
    file += "RIFF....WAVEfmt ";
    // These are the format fields in their fixed order: chunk size, PCM, one channel, samples a
    // second, bytes a second, bytes per sample frame and bits per sample.
    for (const auto& [value, bytes] : {std::pair{16, 4},
                                       {1, 2},
                                       {1, 2},
                                       {kAudioSampleRate, 4},
                                       {2 * kAudioSampleRate, 4},
                                       {2, 2},
                                       {16, 2}}) {
        put(value, bytes);
    }
    file += "data";
    put(2 * samples, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // A negative sample wraps round in the unsigned value, and its two lowest bytes are the
        // 16-bit two's complement that the file needs. The peak is 6000 / 32768 = 0.18, so one and
        // a half tones stay well below 1.
        put(std::lround(6000 * std::sin(kToneRadiansPerSample * i)), 2);
    }
    return file;
}

AudioClip Tone(float seconds)
{
    return *AudioClip::FromWav(ToneFile(seconds));
}

/// The peak over 50 ms, after letting a change of volume settle.
float Level(AudioRecorder& recorder)
{
    recorder.Record(0.02f);
    return std::ranges::max(recorder.Record(0.05f));
}

TEST(Audio, OneShotsOverlapAndFollowTheSourceAndMasterVolumes)
{
    AudioRecorder recorder;
    AudioSource source;
    source.PlayOneShot(Tone(1));
    const float one = Level(recorder);
    ASSERT_GT(one, 0.1f);

    source.Stop();
    source.PlayOneShot(Tone(1));
    source.PlayOneShot(Tone(1), 0.5f);
    // Nothing is recorded between the two calls, so both tones start together and their peaks add
    // up to 1 + 0.5.
    EXPECT_NEAR(Level(recorder), 1.5f * one, 0.01);
    source.SetVolume(0.5f);
    SetMasterVolume(0.5f);
    EXPECT_NEAR(Level(recorder), 1.5f * one / 4, 0.01);
    // The master volume belongs to no object of this test, so it must be put back for later ones.
    SetMasterVolume(1);
}

TEST(Audio, AClipEndsUnlessItLoops)
{
    AudioRecorder recorder;
    AudioSource source;
    source.SetClip(Tone(0.2f));
    source.Play();
    recorder.Record(0.15f);
    EXPECT_TRUE(source.IsPlaying());
    recorder.Record(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    recorder.Record(1);
    EXPECT_GT(Level(recorder), 0.1f);
    source.Stop();
    EXPECT_LT(Level(recorder), 0.001f);
}

TEST(Audio, AStreamPlaysWithoutGapsUntilItIsDestroyed)
{
    AudioRecorder recorder;
    {
        // The counter lives in the callback and runs on from block to block; starting at 0 for
        // each block would break the wave.
        const AudioStream stream([sample = 0](std::span<float> block) mutable {
            for (float& value : block) {
                value = 0.2f * std::sin(kToneRadiansPerSample * static_cast<float>(sample++ % 100));
            }
        });
        recorder.Record(0.02f);
        const auto sound = recorder.Record(1);
        EXPECT_GT(std::ranges::max(sound), 0.1f);
        for (size_t i = 100; i < sound.size(); ++i) {
            // Each sample must equal the one a whole wave earlier, so a gap or a repeated block
            // shows as a jump.
            ASSERT_NEAR(sound[i], sound[i - 100], 1e-3) << i;
        }
    }
    EXPECT_LT(Level(recorder), 0.001f);
}

TEST(Audio, ALongFileIsPlayedFromDiskWholeAndLoopsWithoutAGap)
{
    constexpr float kSeconds = 13;
    const support::TemporaryFolder folder;
    std::ofstream(folder.Path() / "long.wav", std::ios::binary) << ToneFile(kSeconds);
    const auto recording = *Recording::Open(folder.Path() / "long.wav");
    EXPECT_EQ(recording->Seconds(), kSeconds);

    AudioRecorder recorder;
    const auto voice = recording->MakeVoice(true);
    voice->Play();
    const float level = Level(recorder);
    ASSERT_GT(level, 0.05f);
    // Each slice holds a little more than one wave of the tone.
    for (float played = 0; played < 1.5f * kSeconds; played += 256.f / kAudioSampleRate) {
        ASSERT_NEAR(std::ranges::max(recorder.Record(0.001f)), level, 0.02f) << played;
    }

    // After 19.5 s the voice is halfway through its second round, with 6.5 s to go. It still plays
    // after 6.3 s more and has ended after 6.6 s.
    voice->SetLooping(false);
    recorder.Record(0.5f * kSeconds - 0.2f);
    EXPECT_TRUE(voice->IsPlaying());
    recorder.Record(0.3f);
    EXPECT_FALSE(voice->IsPlaying());
}

TEST(Audio, WithoutADeviceLoopsPlayOnAndOtherSoundsEndAtOnce)
{
    AudioSource source;
    source.SetClip(Tone(1));
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

TEST(Audio, BadFilesGiveNoClip)
{
    std::string eightBit = ToneFile(0.1f);
    // Byte 34 holds the low byte of the bits per sample: 16 bytes of tags, then fields of 4, 2, 2,
    // 4, 4 and 2.
    eightBit[34] = 8;
    for (const std::string& file : {std::string(), ToneFile(0.1f).substr(0, 30), eightBit}) {
        EXPECT_FALSE(AudioClip::FromWav(file));
    }
    // Capturing starts after the bad files above, so the one expected error is that of Load.
    base::log::Capture errors;
    EXPECT_FALSE(AudioClip::Load("Effects/Missing"));
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("Effects/Missing")));
}

}  // namespace
}  // namespace engine
