#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Voice;

/// Plays one clip that can be started, looped and stopped, and any number of one-shots over it.
/// Its volume applies to both. It falls silent when destroyed.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();

    /// Stops the clip that was playing.
    void SetClip(AudioClip clip);
    const AudioClip& Clip() const { return main.clip; }
    void SetLoop(bool on);
    void SetVolume(float value);  ///< 0 to 1.
    float Volume() const { return volume; }

    /// Starts the clip from its beginning.
    void Play();
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether the clip plays; one-shots do not count.
    bool IsPlaying() const;

    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(AudioClip clip, float volumeScale = 1);

private:
    /// The clip comes first so that it outlives the voice that reads it.
    struct Playback {
        AudioClip clip;
        std::unique_ptr<Voice> voice;
        float volumeScale = 1;
    };

    void Start(Playback& playback, bool looping);
    void Adjust(Playback& playback) const;
    void AdjustAll();

    Playback main;
    std::vector<std::unique_ptr<Playback>> oneShots;  ///< Oldest first.
    float volume = 1;
    bool loop = false;
};

}  // namespace engine
