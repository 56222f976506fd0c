/*
 * Owns the OpenAL device and context and keeps the streams supplied with sound. With a real device
 * a feeder thread calls the streams' feed functions every few milliseconds; without one, a
 * loopback device takes its place and they are fed only when Render is called. The stream list is
 * shared between threads and guarded by streamsMutex. Voice wraps a single OpenAL source, created
 * and deleted with it.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <chrono>

#include "engine/audio/audio_output.h"

namespace engine {
namespace {

// Well below the 70 ms that a stream queues ahead, so its buffers are refilled in time.
constexpr std::chrono::milliseconds kFeedInterval{5};
constexpr ALCint kOfflineFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     kAudioSampleRate,
                                     0};

}  // namespace

// The mixer is built by the first call, and only that call's wantsDevice counts; later values are
// ignored.
const std::shared_ptr<Mixer>& Mixer::Get(bool wantsDevice)
{
    static const auto mixer = std::make_shared<Mixer>(wantsDevice);
    return mixer;
}

Mixer::Mixer(bool wantsDevice)
{
    if (wantsDevice) device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    hasDevice = context != nullptr;
    // Also reached when the device opened but gave no context, in which case it is closed before
    // the loopback device replaces it.
    if (!hasDevice) {
        if (device) alcCloseDevice(device);
        device = alcLoopbackOpenDeviceSOFT(nullptr);
        context = alcCreateContext(device, kOfflineFormat);
    }
    alcMakeContextCurrent(context);
    // Distance does not weaken a sound, so a voice's position affects only its direction.
    alDistanceModel(AL_NONE);

    if (!hasDevice) return;
    // Streams are fed from a thread of their own, so that a slow frame leaves no gap in them.
    feeder = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            FeedStreams();
            std::this_thread::sleep_for(kFeedInterval);
        }
    });
}

Mixer::~Mixer()
{
    // Assigning an empty jthread asks the feeder to stop and waits for it, so no feed runs once
    // the context is gone.
    feeder = {};
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Mixer::Render(std::span<float> frames)
{
    FeedStreams();
    // The samples are interleaved stereo, so 512 floats make 256 frames.
    alcRenderSamplesSOFT(device, frames.data(), static_cast<ALCsizei>(frames.size() / 2));
}

void Mixer::Add(const void* stream, std::function<void()> feed)
{
    const std::scoped_lock lock(streamsMutex);
    streams[stream] = std::move(feed);
}

// Waits for a feeding pass in progress, so once this returns the stream's feed is not called again
// and the stream can be destroyed.
void Mixer::Remove(const void* stream)
{
    const std::scoped_lock lock(streamsMutex);
    streams.erase(stream);
}

void Mixer::FeedStreams()
{
    const std::scoped_lock lock(streamsMutex);
    for (const auto& [stream, feed] : streams) {
        feed();
    }
}

Voice::Voice()
{
    alGenSources(1, &id);
    // The position is taken relative to the listener, so the default of zero is right at the ear.
    alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice()
{
    alDeleteSources(1, &id);
}

bool Voice::IsPlaying() const
{
    ALint state = AL_STOPPED;
    alGetSourcei(id, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Voice::SetLooping(bool on)
{
    alSourcei(id, AL_LOOPING, on);
}

void Voice::SetGain(float gain)
{
    alSourcef(id, AL_GAIN, std::clamp(gain, 0.f, 1.f));
}

}  // namespace engine
