#pragma once

#include <functional>
#include <memory>
#include <span>

namespace engine {

/// Plays mono sound that is made up as it goes, for as long as the stream lives.
class AudioStream {
public:
    /// Fills a block with the next samples at kAudioSampleRate, from -1 to 1. It is called on the
    /// sound thread, a few hundredths of a second ahead, and never when nobody would hear it.
    using Generator = std::function<void(std::span<float>)>;

    explicit AudioStream(Generator generator);
    ~AudioStream();

    void SetVolume(float volume);  ///< 0 to 1.
    void SetPan(float pan);        ///< -1 left to 1 right.

private:
    friend class Mixer;
    struct Queue;

    void Feed();

    Generator generator;
    std::unique_ptr<Queue> queue;
};

}  // namespace engine
