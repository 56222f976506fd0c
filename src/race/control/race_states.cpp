/*
 * Holds the steps of a race, which RaceController enters once and then updates on each frame; they
 * work on its player, its opponent and the dashboard. The cinematic state starts the roll-in and
 * waits for the cars. Offline it hands over to the wait for the countdown, while online the room's
 * call leads straight to the countdown. On green, RaceRunState launches the opponent after its
 * reaction time and keeps the race clock going.
 */
#include "race/control/race_states.h"

#include "cars/scene/vehicle_controller.h"
#include "core/audio/audio_manager.h"
#include "core/model/race_options.h"
#include "race/cameras/race_camera_and_length.h"
#include "race/control/race_controller.h"
#include "race/hud/brask_analog_gauge.h"
#include "race/hud/car_dashboard.h"
#include "race/hud/race_ui.h"
#include "race/hud/race_views.h"
#include "race/model/race_builder.h"
#include "race/model/views.h"

namespace race {
namespace {

CarDashboard& Dashboard()
{
    return RaceUI::Required().Dashboard();
}

void FollowPedal(RaceCompetitor& player)
{
    // Writes the throttle on each call, so while this runs nothing else that sets the player's
    // throttle lasts beyond a frame.
    player.vehicleController->Input().throttle = Dashboard().IsPedalPressed() ? 1 : 0;
}

void OpenClutch(const RaceCompetitor& racer)
{
    racer.vehicleController->Tune(
        [](vehicle::Settings& settings) { settings.clutch.automatic = false; });
}

void SetAutomaticGearbox(const RaceCompetitor& racer, bool automatic)
{
    racer.vehicleController->Tune(
        [automatic](vehicle::Settings& settings) { settings.transmission.automatic = automatic; });
}

}  // namespace

void CinematicRaceState::EnterState(RaceController& controller)
{
    // Reading the flag also clears it, so the next race has to wait for its own loading. While it
    // is false nothing starts, and UpdateState comes back here on every frame.
    if (!std::exchange(RaceBuilder::loadingDone, false)) return;
    hasStartCinematic = true;
    controller.player.MoveCar();
    if (controller.opponent) controller.opponent->MoveCar();
    controller.PlayCinematic();
}

void CinematicRaceState::UpdateState(RaceController& controller)
{
    // The loading screen may outlast the initial state, and the intro is not to play behind it.
    if (!hasStartCinematic) return EnterState(controller);
    // Asks RaceBuilder and not the controller whether there is a rival, so an online opponent that
    // is expected but has not arrived still holds the race.
    if (!controller.CanSwitchToWaithToCountDownState(RaceBuilder::opponent.has_value())) return;
    if (RaceBuilder::IsOnline()) return controller.StartCountDownMultiplayer();
    controller.SwitchToWaitForCountDown();
}

void WaitForCountDownState::EnterState(RaceController& controller)
{
    controller.ClearStartLine();
    // The automatic clutch is switched off for the start; RaceCompetitor::Launch switches it on
    // again.
    OpenClutch(controller.player);
    if (controller.opponent) OpenClutch(*controller.opponent);
    Dashboard().ShowHideAccelerationButton(true);
}

void CountDownState::EnterState(RaceController& controller)
{
    controller.raceCameraAndLength->BlendInPhysicsStep();
    // The brakes have been at 1 since the car arrived at the start line.
    controller.player.vehicleController->Input().brakes = 0;
    if (controller.opponent) {
        SetAutomaticGearbox(*controller.opponent, true);
        // The opponent gets full throttle for the whole countdown, but no shift is requested here;
        // that comes with Launch. The player's throttle follows the pedal instead.
        vehicle::Input& input = controller.opponent->vehicleController->Input();
        input.brakes = 0;
        input.clutch = 1;
        input.throttle = 1;
    }
    RaceUI::Required().StartCountDown();
    controller.StartCountDownClock();
}

void CountDownState::UpdateState(RaceController& controller)
{
    FollowPedal(controller.player);
}

void RaceRunState::EnterState(RaceController& controller)
{
    const bool automaticLaunch = !RaceBuilder::IsManualLaunch();
    Dashboard().ShowHideGearShiftButton(automaticLaunch);
    if (controller.opponent) {
        // value() throws if RaceBuilder has no opponent, so a car assigned to the controller needs
        // its entry there too.
        const float delay = RaceBuilder::opponent.value().reactionTime;
        controller.StartRoutine(StartOpponentWithDelay(&controller, delay));
    }
    if (automaticLaunch) StartPlayerNormal();
    Dashboard().CheckStart();
    Dashboard().EnableCarButtons();
    ShowRaceView(race::views::Container_Top);
    controller.raceCameraAndLength->ChangeStartCamera();
}

void RaceRunState::UpdateState(RaceController& controller)
{
    // This alone moves the race clock, so it runs before the return below, in every type of game.
    controller.CountRaceTime();
    // Only in a championship does the pedal still count between the start and the launch.
    if (RaceBuilder::gameType != core::GameType::ChampionsSinglePlayer) return;
    // After the launch the pedal is no longer read, and the throttle stays as the launch left it.
    if (!Dashboard().HasLaunched()) FollowPedal(controller.player);
}

void RaceRunState::StartPlayerNormal()
{
    Dashboard().AnalogRpmGauge().Shift();
    core::Audio().PlaySFX(core::SFXType::Shift);
    Dashboard().Launch();
}

void RaceRunState::StartOpponent(RaceController& controller)
{
    // A remote player's shifts arrive from the room.
    SetAutomaticGearbox(*controller.opponent, !RaceBuilder::IsOnline());
    // The gearbox mode is set just before, since Launch leaves transmission.automatic alone.
    controller.opponent->Launch();
}

engine::Routine RaceRunState::StartOpponentWithDelay(RaceController* controller, float delay)
{
    // A delay of 0 or less skips the wait altogether, while a reaction time of 0.3 launches the
    // car 0.3 s after green.
    if (delay > 0) co_await engine::Seconds(delay);
    StartOpponent(*controller);
}

}  // namespace race
