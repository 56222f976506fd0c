/*
 * Listens to what the audio manager really puts out, by recording the output and looking for
 * samples that are not silent. Effects are judged by this recording; music is judged by the state
 * of its source once the fades have run. Recording also uses up sound that is still playing, so
 * the order of plays and recordings matters.
 */
#include "core/audio/audio_manager.h"

#include "core/player/player_manager.h"
#include "engine/audio/audio_output.h"
#include "engine/time/tween.h"
#include "support/game_test.h"

namespace core {
namespace {

/// The recorder comes first, so that it outlives the game's sources.
class AudioTest : protected engine::AudioRecorder, public support::GameTest {
protected:
    bool Heard()
    {
        // Samples within 0.01 of zero count as silence.
        return std::ranges::any_of(Record(3),
                                   [](float sample) { return std::abs(sample) > 0.01f; });
    }
};

TEST_F(AudioTest, EffectsObeyTheirSetting)
{
    for (const SFXType type : base::EnumValues<SFXType>()) {
        Audio().PlaySFX(type);
        // Goes through the whole enum, so a new effect without a sound fails here; None must stay
        // silent.
        EXPECT_EQ(Heard(), type != SFXType::None) << base::EnumName(type);
    }
    // Lets the last effects die away, or their tails would be taken for the muted ones.
    Record(10);
    Player().GetProfile().settings.sfx = false;
    Audio().PlaySFX(SFXType::Error);
    Audio().PlaySFXPopup(SFXType::OpenPopup);
    Audio().PlaySFXOpenLootBox();
    EXPECT_FALSE(Heard());
}

TEST_F(AudioTest, AButtonSoundsItsOwnClickUnlessItHasNone)
{
    Instantiate(R"(import QtQuick; import Kit
        Item { Row { PrimaryButton { id: loud } PrimaryButton { id: mute; soundType: "None" } } })");
    // The silent button goes first, since the click of the other could still be ringing.
    Tap("mute");
    EXPECT_FALSE(Heard());
    Tap("loud");
    EXPECT_TRUE(Heard());
}

TEST_F(AudioTest, MusicSwitchedBackOnDuringItsFadeOutPlaysOn)
{
    Audio().PlayBackgroundSound(true);
    RunSeconds(1);
    Audio().PlayBackgroundSound(false);
    // Short enough to stop in the middle of the fade-out; the old fade must then not end the music
    // that was switched on again.
    RunSeconds(0.3f);
    Audio().PlayBackgroundSound(true);
    RunSeconds(1);
    EXPECT_TRUE(Audio().Music().IsPlaying());
    EXPECT_FLOAT_EQ(Audio().Music().Volume(), 0.2f);

    Audio().PlayBackgroundSound(false);
    RunSeconds(1);
    EXPECT_FALSE(Audio().Music().IsPlaying());
}

TEST_F(AudioTest, AChangeOfTrackSurvivesTheWayFromARaceToTheHub)
{
    Audio().ChangeBackgroundMusic(AudioManager::kDesertMusic);
    RunSeconds(2);
    Audio().ChangeBackgroundMusic(AudioManager::kMenuMusic);
    // Stops the clock and kills the fades while the change to the menu track is under way, so the
    // change cannot rely on its tween to finish.
    engine::time::SetScale(0);
    engine::Tween::KillAll();
    RunSeconds(0.2f);
    Audio().PlayBackgroundSound(true);
    Player().GetProfile().settings.music = false;
    // Asked for while music is switched off in the settings, so the menu track has to stay.
    Audio().ChangeBackgroundMusic(AudioManager::kRaceMusic);
    RunSeconds(2);
    EXPECT_TRUE(Audio().Music().Clip() == engine::AudioClip::Load("Music/Menu"));
    EXPECT_FLOAT_EQ(Audio().Music().Volume(), 0.2f);
}

}  // namespace
}  // namespace core
