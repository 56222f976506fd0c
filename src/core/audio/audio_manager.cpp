#include "core/audio/audio_manager.h"

#include <cmath>

#include "core/player/player_manager.h"

namespace core {
namespace {

constexpr float kMusicVolume = 0.2f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(AudioManager);

void AudioManager::OnRegistered()
{
    for (const Helper& helper : helpers) {
        helpersDict.try_emplace(helper.type, engine::AudioClip::Load(helper.clip));
    }
    backgroundSource.SetLoop(true);
    backgroundSource.SetVolume(0);
}

void AudioManager::PlaySFX(SFXType type)
{
    PlayOn(sfxSource, type);
}

void AudioManager::PlaySFXPopup(SFXType type)
{
    PlayOn(popupSource, type);
}

void AudioManager::PlaySFXOpenLootBox()
{
    PlayOn(openLootBoxSource, SFXType::OpenLootbox);
}

void AudioManager::PlayOn(engine::AudioSource& source, SFXType type)
{
    const auto sound = helpersDict.find(type);
    if (sound != helpersDict.end() && Player().GetProfile().settings.sfx) {
        source.PlayOneShot(sound->second);
    }
}

void AudioManager::PlayBackgroundSound(bool play)
{
    if (std::exchange(musicWanted, play) != play) ReplaceFade(play ? FadeIn() : FadeOutAndStop());
}

void AudioManager::ChangeBackgroundMusic(int clip)
{
    if (!Player().GetProfile().settings.music) return;
    track = clip;
    musicWanted = true;
    ReplaceFade(FadeOver());
}

void AudioManager::ReplaceFade(engine::Routine routine)
{
    fade.Stop();
    fade = StartRoutine(std::move(routine));
}

/// In real time and not as a tween, because a race freezes time and kills all tweens as it ends.
engine::Routine AudioManager::FadeTo(float volume)
{
    const float from = backgroundSource.Volume();
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        co_await engine::NextFrame();
        elapsed = std::min(elapsed + engine::time::RealDelta(), kFadeSeconds);
        backgroundSource.SetVolume(std::lerp(from, volume, elapsed / kFadeSeconds));
    }
}

engine::Routine AudioManager::FadeIn()
{
    if (!backgroundSource.IsPlaying()) {
        backgroundSource.SetClip(engine::AudioClip::Load(backgroundMusic.at(track)));
        backgroundSource.Play();
    }
    co_await FadeTo(kMusicVolume);
}

engine::Routine AudioManager::FadeOutAndStop()
{
    co_await FadeTo(0);
    backgroundSource.Stop();
}

engine::Routine AudioManager::FadeOver()
{
    co_await FadeOutAndStop();
    co_await FadeIn();
}

}  // namespace core
