#include "engine/audio/audio_stream.h"

#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"

namespace engine {
namespace {

/// Together 70 ms: more than the device takes at a time, and short enough to feel immediate.
constexpr size_t kBlockSamples = 512;
constexpr size_t kBlocks = 6;

}  // namespace

struct AudioStream::Queue {
    std::array<SampleBuffer, kBlocks> buffers;
    size_t buffersInUse = 0;
    Voice voice;

    /// A buffer that has never been queued or has been played; 0 if all are waiting.
    ALuint TakeFreeBuffer()
    {
        if (buffersInUse < kBlocks) return buffers[buffersInUse++].Id();
        ALint played = 0;
        alGetSourcei(voice.Id(), AL_BUFFERS_PROCESSED, &played);
        ALuint buffer = 0;
        if (played > 0) alSourceUnqueueBuffers(voice.Id(), 1, &buffer);
        return buffer;
    }
};

AudioStream::AudioStream(Generator generate)
    : generator(std::move(generate)), queue(std::make_unique<Queue>())
{
    queue->voice.mixer->Add(this, [this] { Feed(); });
}

AudioStream::~AudioStream()
{
    queue->voice.mixer->Remove(this);
}

void AudioStream::SetVolume(float volume)
{
    queue->voice.SetGain(volume);
}

void AudioStream::SetPan(float pan)
{
    // The stereo speakers stand 30 degrees to either side.
    const float side = std::clamp(pan, -1.f, 1.f) / 2;
    alSource3f(queue->voice.Id(), AL_POSITION, side, 0, -std::sqrt(1 - side * side));
}

void AudioStream::Feed()
{
    // A voice that has run dry counts all of its buffers as played, even the ones just queued.
    for (size_t fed = 0; fed < kBlocks; ++fed) {
        const ALuint buffer = queue->TakeFreeBuffer();
        if (buffer == 0) break;
        std::array<float, kBlockSamples> block{};
        generator(block);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, block.data(), sizeof block, kAudioSampleRate);
        alSourceQueueBuffers(queue->voice.Id(), 1, &buffer);
    }
    if (!queue->voice.IsPlaying()) alSourcePlay(queue->voice.Id());
}

}  // namespace engine
