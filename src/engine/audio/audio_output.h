#pragma once

#include <vector>

namespace engine {

constexpr int kAudioSampleRate = 44100;

/// Connects to the system's sound device; call it before any clip or source exists. Without it, or
/// without a device, everything works in silence: loops play on and other sounds end at once.
void OpenAudioDevice();

/// Scales all sound, 0 to 1.
void SetMasterVolume(float volume);
float MasterVolume();

/// While it lives, what would be silent for lack of a device is mixed on request instead.
class AudioRecorder {
public:
    AudioRecorder();
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    /// Lets this much sound play, and returns it with left and right added together.
    std::vector<float> Record(float seconds);
};

}  // namespace engine
