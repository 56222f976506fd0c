/*
 * Puts the device, the master volume and recording without a device on top of the one shared
 * Mixer.
 */
#include "engine/audio/audio_output.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "engine/audio/mixer.h"

namespace engine {

void OpenAudioDevice()
{
    if (!Mixer::Get(true)->HasDevice()) base::log::Warning("No sound device: the game is silent");
}

void SetMasterVolume(float volume)
{
    // OpenAL calls need a current context, which the mixer sets up when it is first created.
    Mixer::Get();
    alListenerf(AL_GAIN, std::clamp(volume, 0.f, 1.f));
}

float MasterVolume()
{
    Mixer::Get();
    float volume = 1;
    alGetListenerf(AL_GAIN, &volume);
    return volume;
}

AudioRecorder::AudioRecorder()
{
    Mixer::Get()->SetRecording(true);
}

AudioRecorder::~AudioRecorder()
{
    Mixer::Get()->SetRecording(false);
}

std::vector<float> AudioRecorder::Record(float seconds)
{
    constexpr size_t kBlockFrames = 256;
    std::vector<float> sound;
    // With a real device nothing is rendered by hand, so the result is empty.
    if (Mixer::Get()->HasDevice()) return sound;

    std::array<float, 2 * kBlockFrames> block{};
    // Whole blocks are rendered, so the result can run over: 1 second asks for 44100 samples and
    // gets 173 blocks, which is 44288.
    while (static_cast<float>(sound.size()) < seconds * kAudioSampleRate) {
        Mixer::Get()->Render(block);
        for (size_t i = 0; i < block.size(); i += 2) {
            sound.push_back(block[i] + block[i + 1]);
        }
    }
    return sound;
}

}  // namespace engine
