/*
 * Plays a main clip and a list of one-shots, each as a Playback that pairs a clip with a voice.
 * Start makes a fresh voice for either kind, sets its gain and plays it. Dropping the voice is
 * what stops a sound, so Stop and SetClip simply reset it. A volume change is passed on to every
 * voice that exists.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/recording.h"

namespace engine {
namespace {

/// Past this many at once, the oldest one-shot gives way.
constexpr size_t kMostOneShots = 12;

}  // namespace

// Defined here rather than in the header, where Voice is incomplete and unique_ptr could not
// delete it.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClip clip)
{
    // The voice goes first because it reads the samples of the clip being replaced.
    main.voice.reset();
    main.clip = std::move(clip);
}

void AudioSource::SetLoop(bool on)
{
    loop = on;
    if (main.voice) main.voice->SetLooping(loop);
}

void AudioSource::SetVolume(float value)
{
    volume = std::clamp(value, 0.f, 1.f);
    AdjustAll();
}

void AudioSource::Play()
{
    Start(main, loop);
}

void AudioSource::Stop()
{
    main.voice.reset();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const
{
    return main.voice && main.voice->IsPlaying();
}

void AudioSource::PlayOneShot(AudioClip clip, float volumeScale)
{
    // Finished shots, and those that never got a voice, are cleared first so that they do not
    // count towards the limit.
    std::erase_if(oneShots,
                  [](const auto& shot) { return !shot->voice || !shot->voice->IsPlaying(); });
    if (oneShots.size() == kMostOneShots) oneShots.erase(oneShots.begin());
    oneShots.push_back(std::make_unique<Playback>(Playback{std::move(clip), nullptr, volumeScale}));
    Start(*oneShots.back(), false);
}

void AudioSource::Start(Playback& playback, bool looping)
{
    playback.voice.reset();
    // A sound that nobody can hear gets no voice unless it loops, so IsPlaying is then false at
    // once.
    if (!playback.clip || !(looping || Mixer::Get()->IsHeard())) return;
    playback.voice = playback.clip.samples->MakeVoice(looping);
    // The gain is set before playing so that the sound does not begin at the wrong volume.
    Adjust(playback);
    playback.voice->Play();
}

void AudioSource::Adjust(Playback& playback) const
{
    if (!playback.voice) return;
    playback.voice->SetGain(volume * playback.volumeScale);
}

void AudioSource::AdjustAll()
{
    Adjust(main);
    for (const auto& shot : oneShots) {
        Adjust(*shot);
    }
}

}  // namespace engine
