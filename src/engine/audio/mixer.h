#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

namespace engine {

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

    /// Has `feed` called every few milliseconds, on the sound thread.
    void Add(const void* stream, std::function<void()> feed);
    /// Once it returns, the stream is not being fed and never will be.
    void Remove(const void* stream);

private:
    void FeedStreams();

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool hasDevice = false;
    bool recording = false;
    std::mutex streamsMutex;
    std::map<const void*, std::function<void()>> streams;
    std::jthread feeder;
};

/// One OpenAL source, heard straight ahead and at any distance alike.
class Voice {
public:
    Voice();
    virtual ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    ALuint Id() const { return id; }
    virtual void Play() { alSourcePlay(id); }
    virtual bool IsPlaying() const;
    virtual void SetLooping(bool on);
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

private:
    const std::shared_ptr<Mixer> mixer = Mixer::Get();
    ALuint id = 0;
};

}  // namespace engine
