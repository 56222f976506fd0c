#pragma once

#include <array>

#include "core/abstract_singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/time/tween.h"
#include "engine/ui/animation.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"

namespace core {
class BraskButton;
}

namespace race {

class CarDashboard;
class Interaction;
class RaceRivalData;

/// All that lies over a race but its dashboard: the rivals' cards, the countdown, the two cars'
/// progress and the pause menu. Distances are in metres.
class RaceUI : public core::AbstractSingleton<RaceUI> {
public:
    static constexpr float kNoOpponent = -1;

    CarDashboard& Dashboard() const;

    void ShowRivalsData();
    static void HideRivalsData();

    /// Starts one of the countdowns, picked at random; its end starts the run.
    void StartCountDown();
    /// Takes away the countdown and the controls of a race that will not be run.
    void AbandonStart();
    /// The player has launched too soon.
    void QuickLaunch();
    bool IsFalseStart() const { return quickLaunch; }

    /// The distances to the finish line from where the cars were spawned.
    void AsignSliders(float playerDistance, float opponentDistance);
    /// `value` is the distance that is left.
    void UpdateSlider(float value, bool isPlayer);
    /// Warns a player who leads by little.
    void CheckWarning();

    /// Hides the driving controls.
    void DisableRaceUI();
    bool IsPaused() const { return paused; }

    engine::Ref<Interaction> playerInteraction;
    engine::Ref<Interaction> opponentInteraction;

private:
    void OnStart() override;
    void Initialized();
    void InitRivalsData() const;
    void PlayCountDownSound(const ui::Countdown& countdown);
    void FinishCountDown();

    void SetPaused(bool pause);
    void OnPauseButtonClicked() { SetPaused(true); }
    void OnResumeButtonClicked() { SetPaused(false); }
    void OnHomeButtonClicked();

    ui::Text positionValueText;
    ui::Slider playerSlider;
    ui::Slider opponentSlider;
    engine::Ref<CarDashboard> carDashboard;
    engine::Object pauseContanier;
    engine::Ref<core::BraskButton> pauseButton;
    engine::Ref<core::BraskButton> resumeButton;
    engine::Ref<core::BraskButton> homeButton;
    engine::Object warningObj;
    std::array<engine::Ref<RaceRivalData>, 2> rivalDatas;  ///< The player's, the opponent's.
    std::vector<ui::Countdown> countdowns;

    engine::AudioSource countDownSource;
    engine::Tween tweener;  ///< The warning's pulse.
    bool leading = true;
    bool quickLaunch = false;
    bool paused = false;

    SCENE_FIELDS(positionValueText, playerSlider, opponentSlider, carDashboard, pauseContanier,
                 pauseButton, resumeButton, homeButton, warningObj, rivalDatas, countdowns,
                 playerInteraction, opponentInteraction)
    SCENE_OPERATIONS(ShowRivalsData)
};

}  // namespace race
