/*
 * Runs the overlay of a race from the rivals' cards to the pause menu. OnStart wires the buttons
 * and countdowns and fills the cards from RaceBuilder, so the race must be set up there before
 * this component starts. The end of a countdown switches RaceController to the run, after which
 * UpdateSlider and CheckWarning work from the two sliders, whose values are metres covered. A
 * false start sets quickLaunch, which keeps the cards from being shown again and stops a finished
 * countdown from starting the run.
 */
#include "race/hud/race_ui.h"

#include "base/random.h"
#include "core/buttons/brask_button.h"
#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "engine/audio/audio_output.h"
#include "race/cameras/effects.h"
#include "race/control/race_controller.h"
#include "race/hud/car_dashboard.h"
#include "race/hud/race_rival_data.h"
#include "race/hud/race_views.h"
#include "race/model/race_builder.h"
#include "race/model/race_progress.h"
#include "race/model/views.h"

namespace race {
namespace {

using core::GameType;
using core::ViewNameType;

constexpr std::string_view kRivalsView = "RivalsData";
// The warning shows for a lead from 0 up to and including this distance.
constexpr float kWarningMetres = 15;
constexpr float kWarningScale = 2;
constexpr float kWarningPulseSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(RaceUI);

CarDashboard& RaceUI::Dashboard() const
{
    return *carDashboard;
}

void RaceUI::OnStart()
{
    Initialized();
    InitRivalsData();
    pauseButton->AddListener({this, &RaceUI::OnPauseButtonClicked});
    resumeButton->AddListener({this, &RaceUI::OnResumeButtonClicked});
    homeButton->AddListener({this, &RaceUI::OnHomeButtonClicked});
}

void RaceUI::Initialized()
{
    // Pausing is offered only once the tutorial is complete, and neither online nor in a
    // ChampionsSinglePlayer race.
    pauseButton->Self().SetActive(core::Player().GetProfile().tutorialComplete &&
                                  !RaceBuilder::IsOnline() &&
                                  RaceBuilder::gameType != GameType::ChampionsSinglePlayer);
    for (const ui::Countdown& countdown : countdowns) {
        // Each handler captures its own countdown, because StartCountDown may start any of them
        // and the sound depends on the time remaining on the one that ticks.
        countdown.OnTick().Add({this, [this, countdown] { PlayCountDownSound(countdown); }});
        countdown.OnFinished().Add({this, &RaceUI::FinishCountDown});
    }
}

void RaceUI::InitRivalsData() const
{
    // A solo run leaves both cards unfilled, which is harmless because ShowRivalsData does not
    // show them without an opponent.
    if (!RaceBuilder::opponent) return;
    rivalDatas[0]->SetData(RaceBuilder::player);
    rivalDatas[1]->SetData(*RaceBuilder::opponent);
}

void RaceUI::ShowRivalsData()
{
    if (RaceBuilder::opponent && !quickLaunch) ShowCustomView(kRivalsView);
}

void RaceUI::HideRivalsData()
{
    ShowCustomView(kRivalsView, false);
}

void RaceUI::StartCountDown()
{
    base::RandomElement(countdowns).Start();
}

void RaceUI::PlayCountDownSound(const ui::Countdown& countdown)
{
    if (!core::Player().GetProfile().settings.sfx) return;
    // A tick with 1 remaining plays the countdown sound, the one that reaches 0 plays the go
    // sound.
    countDownSource.PlayOneShot(
        engine::AudioClip::Load(countdown.Remaining() > 0 ? "Effects/Countdown" : "Effects/Go"));
}

void RaceUI::FinishCountDown()
{
    // After a false start the race will not be run, so a countdown that still finishes must not
    // switch to the run or bring up the nitrous button.
    if (quickLaunch) return;
    RaceController::Required().SwitchToRaceRun();
    carDashboard->ShowNOSButton();
}

void RaceUI::AbandonStart()
{
    // Hides the controls first, then the cards, then every countdown, since the one that was
    // started at random is not remembered.
    DisableRaceUI();
    HideRivalsData();
    carDashboard->ShowHideAccelerationButton(false);
    for (const ui::Countdown& countdown : countdowns) {
        countdown.SetActive(false);
    }
}

void RaceUI::QuickLaunch()
{
    // Set before anything is taken down, so that IsFalseStart and FinishCountDown already see the
    // false start.
    quickLaunch = true;
    AbandonStart();
    ShowRaceView(race::views::FailStart);
}

void RaceUI::AsignSliders(float playerDistance, float opponentDistance)
{
    playerSlider.SetRange(0, playerDistance);
    playerSlider.SetValue(0);
    // Without an opponent the second slider is hidden and its range and value are left alone.
    opponentSlider.SetActive(opponentDistance != kNoOpponent);
    if (opponentDistance == kNoOpponent) return;
    opponentSlider.SetRange(0, opponentDistance);
    opponentSlider.SetValue(0);
}

void RaceUI::UpdateSlider(float value, bool isPlayer)
{
    const ui::Slider& slider = isPlayer ? playerSlider : opponentSlider;
    // Turns the distance left into the distance covered: with 400 m to the finish and 150 m left,
    // the slider stands at 250.
    slider.SetValue(slider.GetMax() - value);

    // The opponent's comes last in a frame; in between, the player would seem a frame ahead.
    if (isPlayer) return;
    const float lead = playerSlider.GetValue() - opponentSlider.GetValue();
    // A dead heat keeps the former order, and the text is written only when the order changes.
    // With the player at 120 and the opponent at 125 the lead is -5, so the text turns to 2 once
    // and stays until the lead is positive.
    if (lead == 0 || (lead > 0) == leading) return;
    leading = lead > 0;
    positionValueText.SetText(leading ? "1" : "2");
}

void RaceUI::CheckWarning()
{
    const float lead = playerSlider.GetValue() - opponentSlider.GetValue();
    const bool close = lead >= 0 && lead <= kWarningMetres;
    // The running tween doubles as the record that the warning is up, so repeated calls neither
    // restart the pulse nor hide the object again. A lead of 10 starts it, 12 changes nothing, and
    // 16 or -1 ends it.
    if (close == tweener.IsActive()) return;

    tweener.Kill();
    warningObj.SetActive(close);
    if (!close) return;
    // Every warning begins at normal size, wherever the last pulse was cut off.
    warningObj.Set("scale", 1.f);
    tweener = engine::Tween::To(warningObj, "scale", kWarningScale, kWarningPulseSeconds);
    tweener.SetLoops(engine::Tween::kForever, true);
}

void RaceUI::DisableRaceUI()
{
    for (const ViewNameType view :
         {race::views::Car_Dashboard, race::views::Container_Top, race::views::LaunchButton}) {
        HideRaceView(view);
    }
    // The shift and nitrous buttons are hidden through the dashboard one by one, besides the views
    // above.
    carDashboard->ShowHideGearShiftButton(false);
    carDashboard->HideNosButton();
    pauseButton->Self().SetActive(false);
}

void RaceUI::SetPaused(bool pause)
{
    paused = pause;
    pauseContanier.SetActive(pause);
    // Pausing mutes the master volume and resuming sets it to full; the stop of the game itself is
    // left to Effects.
    engine::SetMasterVolume(pause ? 0 : 1);
    pause ? Effects::Required().PauseGame() : Effects::Required().UnPauseGame();
}

void RaceUI::OnHomeButtonClicked()
{
    // Time stays stopped until the next scene: a race that ran on might yet finish, and pay.
    engine::SetMasterVolume(1);
    RaceController::Required().DisableCarSounds();
    ForfeitRace();
    const GameType mode = RaceBuilder::gameType;
    const bool fromDealer = mode == GameType::DailyBattle || mode == GameType::TestDrive;
    RaceController::LeaveFor(fromDealer ? core::SceneNames::SHOWROOM
                                        : core::SceneNames::MAIN_SCENE);
}

}  // namespace race
