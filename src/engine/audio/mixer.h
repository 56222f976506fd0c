#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace engine {

class AudioStream;

/// The process's OpenAL context, on the sound device or on none. Private to engine/audio.
class Mixer {
public:
    /// Whatever owns OpenAL objects keeps a share, so that the context outlives them all.
    static const std::shared_ptr<Mixer>& Get(bool wantsDevice = false);

    explicit Mixer(bool wantsDevice);
    ~Mixer();

    bool HasDevice() const { return hasDevice; }
    /// Whether anybody hears what is played.
    bool IsHeard() const { return hasDevice || recording; }
    void SetRecording(bool on) { recording = on; }
    /// Mixes the next stereo frames; only without a device.
    void Render(std::span<float> frames);

    void Add(AudioStream* stream);
    /// Once it returns, the stream is not being fed and never will be.
    void Remove(AudioStream* stream);

private:
    void FeedStreams();

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool hasDevice = false;
    bool recording = false;
    std::mutex streamsMutex;
    std::vector<AudioStream*> streams;
    std::jthread feeder;
};

/// One OpenAL source, heard straight ahead and at any distance alike.
class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    ALuint Id() const { return id; }
    bool IsPlaying() const;
    void SetGain(float gain);

    const std::shared_ptr<Mixer> mixer = Mixer::Get();

private:
    ALuint id = 0;
};

/// One OpenAL buffer of samples.
class SampleBuffer {
public:
    SampleBuffer() { alGenBuffers(1, &id); }
    ~SampleBuffer() { alDeleteBuffers(1, &id); }
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    ALuint Id() const { return id; }

    float seconds = 0;

private:
    const std::shared_ptr<Mixer> mixer = Mixer::Get();
    ALuint id = 0;
};

}  // namespace engine
