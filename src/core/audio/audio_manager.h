#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/record.h"
#include "core/abstract_singleton.h"
#include "core/model/sfx_type.h"
#include "engine/audio/audio_source.h"

namespace core {

/// Plays the interface's sounds and the music, as far as the player's settings allow.
class AudioManager : public AbstractSingleton<AudioManager> {
public:
    static constexpr int kMenuMusic = 0;
    static constexpr int kRaceMusic = 1;
    static constexpr int kDesertMusic = 2;

    /// One configured sound.
    struct Helper {
        SFXType type = SFXType::None;
        std::string clip;

        RECORD_FIELDS(type, clip)
    };

    /// Effects overlap: none cuts another short.
    void PlaySFX(SFXType type);
    void PlaySFXPopup(SFXType type);
    void PlaySFXOpenLootBox();

    /// Fades the music in or out. It is for the caller to look at the setting.
    void PlayBackgroundSound(bool play);

    /// Fades over to one of the tracks above, if the music is switched on.
    void ChangeBackgroundMusic(int clip);

    const engine::AudioSource& Music() const { return backgroundSource; }

private:
    void OnRegistered() override;
    void PlayOn(engine::AudioSource& source, SFXType type);
    void ReplaceFade(engine::Routine routine);
    engine::Routine FadeTo(float volume);
    engine::Routine FadeIn();
    engine::Routine FadeOutAndStop();
    engine::Routine FadeOver();

    engine::AudioSource sfxSource;
    engine::AudioSource popupSource;
    engine::AudioSource openLootBoxSource;
    engine::AudioSource backgroundSource;
    std::vector<std::string> backgroundMusic;
    std::vector<Helper> helpers;
    std::map<SFXType, engine::AudioClip> helpersDict;
    engine::RoutineHandle fade;
    int track = kMenuMusic;
    bool musicWanted = false;

    SCENE_FIELDS(backgroundMusic, helpers)
};

/// The audio manager, which exists in every scene.
inline AudioManager& Audio()
{
    return AudioManager::Required();
}

}  // namespace core
