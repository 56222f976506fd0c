/*
 * Connects the player's controls to the car, the race and the views. Once a car has been set, each
 * frame reads the keys, refreshes the gauges and follows burning nitro. Keys call the same
 * handlers as the buttons, so both go through the same checks. A shift or an automatic start is
 * judged by rpm against the window that the rev counter keeps, and a launch by button is judged by
 * reaction time. The judgements end up as views, counts and records, with the launch judgement
 * kept in the race's launchType.
 */
#include "race/hud/car_dashboard.h"

#include "base/rounding.h"
#include "cars/scene/vehicle_controller.h"
#include "core/audio/audio_manager.h"
#include "core/model/race_results.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "engine/host/input.h"
#include "race/cameras/effects.h"
#include "race/control/race_controller.h"
#include "race/control/race_room.h"
#include "race/hud/brask_analog_gauge.h"
#include "race/hud/brask_digital_gauge.h"
#include "race/hud/race_buttons.h"
#include "race/hud/race_ui.h"
#include "race/hud/race_views.h"
#include "race/hud/tutorial_hints_manager.h"
#include "race/model/race_builder.h"
#include "race/model/race_progress.h"
#include "race/model/views.h"

namespace race {
namespace {

using core::LaunchType;

constexpr int kGasHint = base::Index(core::Hint::Type::Gas);
constexpr int kGearHint = base::Index(core::Hint::Type::Gear);
constexpr float kShiftViewGateSeconds = 1;
constexpr float kFalseStartSeconds = 2;

RaceController& Race()
{
    return RaceController::Required();
}

TutorialHintsManager& Hints()
{
    return TutorialHintsManager::Required();
}

std::string StartViewName()
{
    // The name follows the launchType of the moment, so a judgement must be stored before its view
    // is shown, and must stay until that view is hidden.
    return fmt::format("{}Start", Race().launchType);
}

std::string LaunchViewName()
{
    return fmt::format("{}Launch", Race().launchType);
}

void SetLaunchType(LaunchType judgement)
{
    Race().launchType = judgement;
    CountLaunch(judgement);
}

}  // namespace

REGISTER_COMPONENT(CarDashboard);

void CarDashboard::OnEnable()
{
    accelerationButton->Listen(this, &CarDashboard::OnAccelerationButtonClicked);
    gearShiftButton->Listen(this, &CarDashboard::OnGearShiftButtonClicked);
    nosButton->Listen(this, &CarDashboard::OnNosButtonClicked);
    launchButton->Listen(this, &CarDashboard::OnLaunchButtonClicked);
    analogRpmGauge->inWindow.Add({WhileEnabled(), [this] { OfferGearHint(); }});
}

void CarDashboard::SetVehicleController(cars::VehicleController& car, bool withNitro)
{
    vehicleController = &car;
    hasNitro = withNitro;
}

BraskAnalogGauge& CarDashboard::AnalogRpmGauge() const
{
    return *analogRpmGauge;
}

bool CarDashboard::IsPedalPressed() const
{
    return accelerationButton->IsPressed();
}

void CarDashboard::OnUpdate()
{
    if (!vehicleController) return;
    ReadKeys();
    FeedGauges();
    WatchNitro();
    if (accButtonPressed) timerButtonAccPressed += engine::time::Delta();
    if (timeNextShiftAnim >= 0) timeNextShiftAnim -= engine::time::Delta();
}

void CarDashboard::ReadKeys()
{
    using engine::input::Key;
    if (RaceUI::Required().IsPaused()) return;
    // The key does not pass through the button, so gearShiftShown has to stand in for the button
    // being on screen.
    if (engine::input::KeyWentDown(Key::Space) && gearShiftShown) OnGearShiftButtonClicked();

    // A false start has no way out that suits the tutorial, or a race that two players share.
    const bool mayLaunch = core::Player().GetProfile().tutorialComplete && !RaceBuilder::IsOnline();
    if (engine::input::KeyWentDown(Key::LeftControl) && mayLaunch) OnLaunchButtonClicked();
}

void CarDashboard::FeedGauges()
{
    // Until the start line the car runs on the roll-in's engine, whose window is not its own.
    if (!Race().player.arrivedAtFinish) return;

    const vehicle::Vehicle& car = vehicleController->Simulation();
    const float maxRpm = car.GetSettings().engine.revLimiterRpm;
    // Called every frame, though only the first call of each setter counts. The launch window
    // therefore holds through the countdown, and the shift window replaces it once the clock
    // passes zero.
    analogRpmGauge->CaluclaeteImageFillAmountStart(car.PeakPowerRpm(), maxRpm);
    if (Race().RaceTimeAfterCountDown() > 0) {
        analogRpmGauge->CalculateImageFillAmount(car.PeakPowerRpm(), maxRpm);
    }
    // SetValue clamps to the dial's maximum, which is 0 until the dial has been marked, so this
    // comes after the window calls.
    analogRpmGauge->SetValue(car.Rpm());
    digitalSpeedGauge->SetStringValue(
        std::to_string(base::TruncateToInt(vehicleController->SpeedKmh())));
    digitalRPMGauge->SetStringValue(car.GearName());
    tcsDashLight.SetActive(car.IsTractionControlActive());
}

void CarDashboard::ShowCarDashboard()
{
    if (RaceBuilder::IsManualLaunch()) ShowRaceView(race::views::LaunchButton);
    analogRpmGauge->Show();
}

void CarDashboard::ShowHideAccelerationButton(bool show)
{
    ShowRaceView(race::views::Button_Acceleration, show);
    if (!show) return;
    ShowCarDashboard();
    Hints().ShowHint(kGasHint);
}

void CarDashboard::ShowHideGearShiftButton(bool show)
{
    gearShiftShown = show;
    ShowRaceView(race::views::Button_GearShift, show);
}

void CarDashboard::OnAccelerationButtonClicked()
{
    // Only the first press gets through. Offline it opens the throttle and starts the countdown,
    // while online it just clears the hint.
    if (std::exchange(accButtonClicked, true)) return;
    Hints().HideHint(kGasHint);
    if (RaceBuilder::IsOnline()) return;
    vehicleController->Input().throttle = 1;
    Race().SiwtchToCountDown();
}

void CarDashboard::OnAccelerationButtonPressedHandler(bool press)
{
    // A release counts only if a press was open, so a stray one records nothing. A pedal pressed
    // at 1.2 s on the countdown clock and held for 0.5 s is passed on as (1.2, 0.5).
    const bool wasPressed = std::exchange(accButtonPressed, press);
    if (press) {
        timerButtonAccPressed = 0;
        cacheTimePressAcc = Race().RaceTimeStartingCountDown();
    } else if (wasPressed) {
        Race().AdNosRecord(cacheTimePressAcc, timerButtonAccPressed);
    }
}

void CarDashboard::Launch()
{
    launched = true;
    Race().player.Launch();
    Effects::Required().PlayEffect(Effects::EffectType::Shift);
}

void CarDashboard::CheckStart()
{
    if (RaceBuilder::perfectLaunchMode) return;
    const float rpm = vehicleController->Simulation().Rpm();
    const ShiftWindow& window = analogRpmGauge->Window();
    SetLaunchType(window.JudgeStart(rpm));
    // With no judgement there is neither a start view nor a record of the start.
    if (Race().launchType == LaunchType::None) return;
    ShowRaceView(StartViewName());
    RecordShift(window.Judge(rpm), kStartRecordTime);
}

void CarDashboard::EnableCarButtons()
{
    // Closes a press that is still open, so that its length is recorded even if the pedal is
    // hidden next.
    OnAccelerationButtonPressedHandler(false);
    if (!RaceBuilder::IsManualLaunch()) ShowHideAccelerationButton(false);
    gearShiftButton->MakeInteractable(true);
}

void CarDashboard::OnLaunchButtonClicked()
{
    // The flag is also set by the automatic start and by a false start, so a car is sent off from
    // here once at most.
    if (launched) return;
    Launch();
    // The car has already been sent off by now. What is decided here is whether it left during the
    // race or too soon.
    if (!Race().IsRunning()) {
        StartRoutine(FalseStart());
        return;
    }
    // Has to come before the view is shown, because LaunchViewName reads the launchType that this
    // sets.
    SetLaunchType(JudgeReaction(Race().RaceTimeAfterCountDown()));
    ShowRaceView(LaunchViewName());
    ShowHideAccelerationButton(false);
    HideRaceView(race::views::LaunchButton);
    ShowHideGearShiftButton(true);
    RecordShift(shiftType);
}

engine::Routine CarDashboard::FalseStart()
{
    RaceUI::Required().QuickLaunch();
    // The car drives on for these two seconds. Only then is the throttle closed and the brake
    // applied, and the popup takes the place of the first message.
    co_await engine::Seconds(kFalseStartSeconds);
    vehicleController->Input().throttle = 0;
    vehicleController->Input().brakes = 1;
    core::Views().Show(race::views::FailStartPopup);
    HideRaceView(race::views::FailStart);
}

bool CarDashboard::IsTopGear() const
{
    return vehicleController->Simulation().Gear() ==
           vehicleController->Settings().transmission.TopGear();
}

/// The hint stops the race until the next shift, so it waits for a moment at which one is due.
void CarDashboard::OfferGearHint()
{
    // inWindow is raised on every frame in the window, so the flag limits the hint to one showing.
    // A frame that is turned down here or by the clutch check leaves the flag alone, and a later
    // one can still offer it.
    if (showGearHint || !gearShiftShown || IsTopGear()) return;
    if (vehicleController->Simulation().IsClutchSlipping()) return;
    showGearHint = true;
    Hints().ShowHint(kGearHint);
}

void CarDashboard::OnGearShiftButtonClicked()
{
    // Comes before the top gear check, so that a press clears the hint even when there is no gear
    // left to take.
    Hints().HideHint(kGearHint);
    if (IsTopGear()) return;

    vehicleController->Input().shiftUp = true;
    Effects::Required().PlayEffect(Effects::EffectType::Shift);
    core::Audio().PlaySFX(core::SFXType::Shift);
    if (RaceRoom* room = RaceController::Room()) room->SendShiftGearRPC();

    const float rpm = vehicleController->Simulation().Rpm();
    const ShiftWindow& window = analogRpmGauge->Window();
    const ShiftType judgement = window.Judge(rpm);
    // A shift far below the window shows no view, but it is still counted and recorded.
    if (!window.IsFarBelow(rpm)) PlayShiftAnim(judgement);
    if (judgement == ShiftType::LateShift) {
        Effects::Required().PlayEffect(Effects::EffectType::LateShift);
    }
    CountShift(judgement);
    analogRpmGauge->Shift();
    RecordShift(judgement);
}

void CarDashboard::RecordShift(ShiftType judgement, float time) const
{
    Race().AdShiftRecord(vehicleController->Simulation().Rpm(), vehicleController->SpeedKmh(),
                         judgement, time);
}

void CarDashboard::PlayShiftAnim(ShiftType judgement)
{
    // The timer starts below zero, so the first view shows at once. A shift within the next second
    // shows none and leaves shiftType alone, so HideShiftAnim still names the view that is up.
    if (timeNextShiftAnim >= 0) return;
    timeNextShiftAnim = kShiftViewGateSeconds;
    shiftType = judgement;
    ShowRaceView(shiftType);
}

void CarDashboard::HideShiftAnim()
{
    HideRaceView(shiftType);
}

void CarDashboard::HideStartAnim()
{
    HideRaceView(StartViewName());
}

void CarDashboard::HideLaunchAnim()
{
    HideRaceView(LaunchViewName());
}

bool CarDashboard::CanFireNitro() const
{
    // A burn in progress fails the second test and an empty tank the third, so nitro cannot be
    // fired again in either case.
    return hasNitro && !playerNosStarted && vehicleController->Simulation().NitroCharge() > 0;
}

void CarDashboard::ShowNOSButton()
{
    nosButton->Self().SetActive(CanFireNitro());
}

void CarDashboard::HideNosButton()
{
    nosButton->Self().SetActive(false);
}

void CarDashboard::OnNosButtonClicked()
{
    if (!CanFireNitro()) return;
    playerNosStarted = true;
    // The charge at the press becomes the full mark of the bar. Fired at 0.8, the bar stands at a
    // quarter when 0.2 is left. CanFireNitro has ensured that it is above zero, so WatchNitro can
    // divide by it.
    fullNitroCharge = vehicleController->Simulation().NitroCharge();
    nosButton->SetEnabled(false);
    vehicleController->Input().boost = true;
    if (RaceRoom* room = RaceController::Room()) room->SendNosRPC();
    CountNitro();
    Race().SetPlayerNosState(true);
    Self().Call("nosStarted");
}

void CarDashboard::WatchNitro()
{
    if (!playerNosStarted) return;
    const float charge = vehicleController->Simulation().NitroCharge();
    nosButton->Self().Set("fill", charge / fullNitroCharge);
    // The burn ends when the charge runs out, not after a set time. Clearing the flag makes this
    // ending run once per burn.
    if (charge > 0) return;
    playerNosStarted = false;
    HideNosButton();
    Race().SetPlayerNosState(false);
    Race().HidePlayerNosEffects();
}

}  // namespace race
