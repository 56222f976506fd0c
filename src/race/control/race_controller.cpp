/*
 * Runs the race as a state machine: SwitchState enters a state, and OnUpdate updates it each frame
 * before it sees to the speed marks, nitro, sound and camera. Two clocks are kept, one from the
 * start of the countdown, against which remote inputs are timed, and one from green, which times
 * the marks. Online, calls from the room can come before this side is ready for them, so they are
 * remembered and tried again on later frames. The order in which the two finishes are reported
 * decides the winner.
 */
#include "race/control/race_controller.h"

#include <glm/geometric.hpp>

#include "base/log.h"
#include "cars/scene/vehicle_controller.h"
#include "core/audio/audio_manager.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/scenes.h"
#include "race/cameras/race_camera_and_length.h"
#include "race/control/race_room.h"
#include "race/hud/car_dashboard.h"
#include "race/hud/race_ui.h"
#include "race/hud/race_views.h"
#include "race/model/race_builder.h"
#include "race/model/views.h"
#include "race/result/finish_race_screen.h"
#include "race/track/train_animator.h"

namespace race {
namespace {

using cars::CarPerformanceType;

constexpr float kOpponentStartNosSeconds = 1;
constexpr float kOpponentLeftSeconds = 1;
/// Online, the longest that a side waits for the other's part in the start (s).
constexpr float kLongestWaitForRoomSeconds = 20;
constexpr float kCarSoundsDelaySeconds = 0.6f;

constexpr float kFieldOfView = 55;
constexpr float kNosFieldOfView = 58;
constexpr float kNosBlendSeconds = 2;

// What each step adds to the trembling of the chase camera.
constexpr float kNoiseAt100 = 0.1f;
constexpr float kNoiseAt200 = 0.05f;
constexpr float kNoiseAt300 = 0.05f;

// Looked up anew on each call, so no reference to the screen is kept here.
engine::Ref<FinishRaceScreen> ResultScreen()
{
    return core::Views().GetView<FinishRaceScreen>(race::views::Finish_Race);
}

}  // namespace

REGISTER_COMPONENT(RaceController);
REGISTER_COMPONENT(RaceRoom);

RaceRoom* RaceController::Room()
{
    return RaceBuilder::IsOnline() ? RaceRoom::Instance() : nullptr;
}

void RaceController::OnStart()
{
    // The pointer already refers to this state from construction, but its EnterState has not run
    // until now.
    SwitchState(initializedRaceState);
}

void RaceController::OnUpdate()
{
    // After a false start the car is the dashboard's to stop, and no further state begins.
    if (!RaceUI::Required().IsFalseStart()) currentState->UpdateState(*this);

    // The state has been updated by now, so on a running race the speed marks below use a race
    // clock that includes this frame. The countdown clock stops once finishRace is set.
    if (startCountRaceTimeStartingCountDown && !finishRace) {
        raceTimeStartingCountDown += engine::time::Delta();
        TakeSpeedBands();
        if (raceTimeAfterCountDown >= kOpponentStartNosSeconds && !RaceBuilder::IsOnline()) {
            OpponentNos();
        }
    }
    // The room has asked for the countdown but this side has not begun it. Each such frame is
    // reported to remoteInputs, so a start that comes 0.5 s late adds up to 0.5.
    if (countDownRequested && !startCountRaceTimeStartingCountDown) {
        remoteInputs.FallBehind(engine::time::Delta());
    }
    WatchStartLimit();
    ApplyRemoteInputs();
    WatchOpponentNos();
    MoveAudioListener();
    ChangeNosCamera();
}

void RaceController::SwitchState(RaceBaseState& state)
{
    // Set before EnterState, so code reached from there that tests the current state, such as
    // IsRunning, already sees the new one.
    currentState = &state;
    state.EnterState(*this);
}

void RaceController::SwitchToRaceRun()
{
    // The switch comes first: by the time the room hears of the green light, IsRunning holds and
    // HandlerOpponentLeft no longer calls the race off.
    SwitchState(raceRunState);
    if (RaceRoom* room = Room()) room->OnGreenLight();
}

void RaceController::SwitchToCinematic()
{
    // Entering the state can set the cars rolling, so the full distances for the sliders are
    // measured first.
    GetDistanceToStart();
    SwitchState(cinematicRaceState);
}

void RaceController::PlayCinematic()
{
    SetBackgroundMusic();
    raceCameraAndLength->PlayCinematic();
}

void RaceController::SetBackgroundMusic() const
{
    const bool desert = engine::scenes::CurrentName() == core::SceneNames::DESERT_SCENE;
    core::Audio().ChangeBackgroundMusic(desert ? core::AudioManager::kDesertMusic
                                               : core::AudioManager::kRaceMusic);
}

bool RaceController::CanSwitchToWaithToCountDownState(bool withOpponet) const
{
    // With `withOpponet` set, an opponent that is still absent counts as not ready, which holds an
    // online race until the rival's car is here and has rolled in.
    if (!finishCinematic || !player.arrivedAtFinish) return false;
    return !withOpponet || (opponent && opponent->arrivedAtFinish);
}

void RaceController::ClearStartLine()
{
    stopCarsObj.SetActive(false);
    RaceUI::HideRivalsData();
}

void RaceController::CountRaceTime()
{
    // Advanced from RaceRunState::UpdateState, so this clock stays at 0 through the intro and the
    // countdown.
    raceTimeAfterCountDown += engine::time::Delta();
    CalculateDistanceToFinish();
}

float RaceController::DistanceToFinish(const RaceCompetitor& racer) const
{
    // A plain distance has no sign and grows again beyond the line: a car 5 units past it reads 5.
    // That is why CalculateDistanceToFinish gives 0 for an opponent that has finished.
    return glm::distance(racer.vehicleController->Node().Position(),
                         raceCameraAndLength->FinishLineTransform().Position());
}

void RaceController::GetDistanceToStart() const
{
    RaceUI::Required().AsignSliders(DistanceToFinish(player),
                                    opponent ? DistanceToFinish(*opponent) : RaceUI::kNoOpponent);
}

void RaceController::CalculateDistanceToFinish() const
{
    // Once the player is in, the sliders and the warning are left as they are, even if the
    // opponent is still running.
    if (player.finishRace) return;
    RaceUI& hud = RaceUI::Required();
    hud.UpdateSlider(DistanceToFinish(player), true);
    if (!opponent) return;
    hud.UpdateSlider(opponent->finishRace ? 0 : DistanceToFinish(*opponent), false);
    hud.CheckWarning();
}

void RaceController::SetRacePerformance(CarPerformanceType type, float speed)
{
    player.CollectPerformance(type, raceTimeAfterCountDown, speed);
}

void RaceController::TakeSpeedBands()
{
    const float speed = player.vehicleController->SpeedKmh();
    const float clock = raceTimeAfterCountDown;
    if (speed >= 100 && !player.collectTime100) {
        raceCameraAndLength->ChangeNoise(kNoiseAt100);
        player.CollectTime100(clock);
    }
    // Must come before the test for 160, which dereferences this value: a car that passes both
    // speeds within one frame then has it set and gets a band of 0.
    if (speed >= 80 && !timeToReduceFrom80To160) timeToReduceFrom80To160 = clock;
    if (speed >= 160 && !player.collectTime160) {
        player.CollectPerformance(CarPerformanceType::Time80To160, clock - *timeToReduceFrom80To160,
                                  speed);
    }
    if (speed >= 200 && !player.collectTime200) {
        raceCameraAndLength->ChangeNoise(kNoiseAt200);
        // Relies on the test for 100 above, which has filled timeTo100 by now, in this frame at
        // the latest.
        player.CollectTime100To200(clock - player.timeTo100);
    } else if (speed >= 200 && !player.collectTime0To200) {
        SetRacePerformance(CarPerformanceType::Time0To200, speed);
    }
    // The exchange is reached only at 300 or more, so the noise is added once and not again if the
    // speed drops and returns.
    if (speed >= 300 && !std::exchange(changeFinalNoise, true)) {
        raceCameraAndLength->ChangeNoise(kNoiseAt300);
    }
}

void RaceController::AdShiftRecord(float rpm, float speed, ShiftType shiftType, float time)
{
    player.AdRecordData(
        time == kStartRecordTime ? time : raceTimeAfterCountDown,
        {.rpm = rpm, .speed = speed, .shiftType = shiftType, .recordType = RecordType::GearShift});
}

void RaceController::AdNosRecord(float timePress, float timeHoldPress)
{
    player.AdRecordData(timePress, {.timePressed = timeHoldPress});
}

void RaceController::SetPlayerNosState(bool burning)
{
    playerNosState = burning;
    raceCameraAndLength->AdNoiseOnNitro(burning);
    // Restarts the blend in ChangeNosCamera, which goes on from whatever field of view the camera
    // has at this moment.
    nosFieldOfViewTime = 0;
}

void RaceController::StartTrain()
{
    if (trainAnimator) trainAnimator->Run();
}

void RaceController::ShowPlayerNosEffects()
{
    nosButtonParticles.SetActive(true);
    player.ShowNOSEffect(true);
    PlayStopNosSound(true);
}

void RaceController::HidePlayerNosEffects()
{
    nosButtonParticles.SetActive(false);
    player.ShowNOSEffect(false);
    PlayStopNosSound(false);
}

void RaceController::PlayStopNosSound(bool play)
{
    // Stopping does not depend on the setting, so a sound that is already playing can be ended
    // after effects have been switched off.
    if (!play) return nosAudioSource.Stop();
    if (!core::Player().GetProfile().settings.sfx) return;
    nosAudioSource.PlayOneShot(engine::AudioClip::Load("Effects/Nitro"));
}

void RaceController::ChangeNosCamera()
{
    const engine::VirtualCamera& camera = raceCameraAndLength->GameplayVc();
    const float wanted = playerNosState ? kNosFieldOfView : kFieldOfView;
    const float present = camera.FieldOfView();
    // The blend ends here: at a share of 1 std::lerp returns exactly the wanted value, so the
    // comparison of floats holds on the next frame.
    if (present == wanted) return;
    const float share = std::min(nosFieldOfViewTime / kNosBlendSeconds, 1.f);
    // The blend starts from the present value and not from a stored one, so it closes faster than
    // a straight line. At 0.5 s the share is 0.25, and a view of 55.4 on its way to 58 moves to
    // 56.05.
    camera.SetFieldOfView(std::lerp(present, wanted, share));
    nosFieldOfViewTime += engine::time::Delta();
}

void RaceController::OpponentNos()
{
    // Offline this is called on every frame from one second after green, and the exchange lets it
    // through once. An absent opponent or one without nitro returns before the exchange and does
    // not use it up.
    if (!opponent || !opponentHasNitro || std::exchange(opponentStartNos, true)) return;
    opponent->vehicleController->Input().boost = true;
    opponent->ShowNOSEffect(true);
    opponentNosBurning = true;
}

void RaceController::WatchOpponentNos()
{
    // The flag is set only by OpponentNos, which has checked the opponent, so the dereference
    // after it needs no test of its own.
    if (!opponentNosBurning || opponent->vehicleController->Simulation().NitroCharge() > 0) return;
    opponentNosBurning = false;
    opponent->ShowNOSEffect(false);
}

void RaceController::SetCarSounds(bool on) const
{
    player.SetSoundOn(on);
    if (opponent) opponent->SetSoundOn(on);
}

void RaceController::EnableCarSounds()
{
    StartRoutine(engine::CallAfter(kCarSoundsDelaySeconds,
                                   {this, &RaceController::EnableCarSoundsWithoutDelay}));
}

void RaceController::MoveAudioListener() const
{
    // The listener follows the car along z alone. After ChangeAudioListenerPosition it has to stay
    // at the finish line, and following would pull it away again.
    if (!player.vehicleController || finishRace || audioListenerFinish) return;
    glm::vec3 place = audioListener.Position();
    place.z = player.vehicleController->Node().Position().z;
    audioListener.SetPosition(place);
}

void RaceController::ChangeAudioListenerPosition()
{
    if (std::exchange(audioListenerFinish, true)) return;
    audioListener.SetPosition(raceCameraAndLength->FinishLineTransform().Position());
}

void RaceController::FinishRace(float speed)
{
    // SetRacePerformance below sets this flag through the Finish mark, so a second report of the
    // same finish changes nothing.
    if (player.finishRace) return;
    nosAudioSource.SetVolume(0);
    raceCameraAndLength->ChangeFinishCamera();
    DisableCarSounds();
    SetRacePerformance(CarPerformanceType::Finish, speed);
    RaceBuilder::UseUpTicket();

    // Alone, the player wins and the race is over. Ahead of the opponent, winRace is true but
    // finishRace stays false, so the countdown clock and the opponent's nitro go on. Behind it,
    // the two values are reversed.
    winRace = !opponent || !opponent->finishRace;
    finishRace = !opponent || opponent->finishRace;
    ShowRaceView(winRace ? "Win" : "Lose");
}

void RaceController::OpponentFinishRace(float speed)
{
    // Requires an opponent: unlike FinishRace, this dereferences it without a test.
    if (opponent->finishRace) return;
    opponent->CollectPerformance(CarPerformanceType::Finish, raceTimeAfterCountDown, speed);
    if (!player.finishRace) return;
    finishRace = true;
    // The result screen may already be up without the opponent's time, so the difference is worked
    // out now that the time is known.
    if (ResultScreen()->IsActive()) ResultScreen()->CalculateTimeDifference();
}

void RaceController::HideFinishAnim()
{
    core::Audio().PlaySFX(winRace ? core::SFXType::RaceWin : core::SFXType::RaceLose);
    HideRaceView(winRace ? "Win" : "Lose");
}

void RaceController::FinishAnim()
{
    ResultScreen()->SetData(winRace);
}

void RaceController::SetMultiplayerOpponent(cars::VehicleController& car)
{
    // A car reported after the first is ignored, and the opponent already assigned is kept.
    if (!opponent) InitializedRaceState::AsingOpponent(car, *this);
}

void RaceController::StartCinematicForMultiplayer()
{
    // Accepts the call only in the initial state, so a repeated one cannot restart the intro.
    if (currentState != &initializedRaceState || opponentLeft) return;
    HideRaceView(race::views::WaitingForOpponents);
    SwitchToCinematic();
}

void RaceController::StartCountDownMultiplayer()
{
    // CinematicRaceState calls this on every frame once both cars are in place. If the room's
    // countdown came earlier, it is taken up here; otherwise the room is asked, and where that
    // sends nothing the next frames keep trying until the call arrives.
    if (countDownRequested) return StartCoundDownForMultiplayer();
    ClearStartLine();
    if (RaceRoom* room = Room()) room->SendStartCoundDownRPC();
}

void RaceController::StartCoundDownForMultiplayer()
{
    if (currentState != &cinematicRaceState || opponentLeft) return;
    // Remembered even if the test below fails, so that StartCountDownMultiplayer can begin the
    // countdown once the roll-in is over.
    countDownRequested = true;
    // The other side may be ahead: a car that is still rolling in has the wrong engine.
    if (!CanSwitchToWaithToCountDownState(true)) return;
    ClearStartLine();
    // Online the countdown follows the intro directly, so the pedal that WaitForCountDownState
    // would show is shown here.
    RaceUI::Required().Dashboard().ShowHideAccelerationButton(true);
    SiwtchToCountDown();
}

bool RaceController::WaitsForRoom() const
{
    if (!Room() || opponentLeft) return false;
    if (currentState == &initializedRaceState) return true;
    // The intro and the roll-in are this side's own; after them only the room can start the race.
    return currentState == &cinematicRaceState && CanSwitchToWaithToCountDownState(false);
}

void RaceController::WatchStartLimit()
{
    if (!WaitsForRoom()) return;
    // The sum is not reset between the states: 8 s before the intro and 12 s after the roll-in
    // together use up the limit of 20 s.
    waitedForRoom += engine::time::Delta();
    if (waitedForRoom < kLongestWaitForRoomSeconds) return;
    base::log::Info("The other side has not started the race in {} s", kLongestWaitForRoomSeconds);
    // This sets opponentLeft, which makes WaitsForRoom false, so the limit does not strike again
    // on the next frame.
    HandlerOpponentLeft();
}

void RaceController::ReceiveRemoteInput(RecordType input)
{
    // Stamped with this side's countdown clock, then tried at once; what cannot be applied yet
    // stays for OnUpdate.
    remoteInputs.Receive(input, raceTimeStartingCountDown);
    ApplyRemoteInputs();
}

void RaceController::ApplyRemoteInputs()
{
    // A shift out of neutral would send the car off before the green light.
    if (!IsRunning() || !opponent || opponent->vehicleController->Simulation().Gear() < 1) return;
    // The gearbox takes one request in each step.
    bool& shiftUp = opponent->vehicleController->Input().shiftUp;
    // Ends when a shift is pending or no input is due. With nitro and two shifts due, one pass
    // fires the nitro and requests the first shift; the second waits until shiftUp has been
    // cleared.
    while (!shiftUp) {
        const std::optional<RecordType> input = remoteInputs.Take(raceTimeStartingCountDown);
        if (!input) return;
        if (input == RecordType::NOS) OpponentNos();
        shiftUp = input == RecordType::GearShift;
    }
}

void RaceController::HandlerOpponentLeft()
{
    // On a running race the exchange is not reached and opponentLeft stays false. Before green it
    // makes sure that the leaving is handled once, though both the room and WatchStartLimit can
    // report it.
    if (IsRunning() || std::exchange(opponentLeft, true)) return;
    if (RaceRoom* room = Room()) room->OnRaceCalledOff();
    RaceUI::Required().AbandonStart();
    HideRaceView(race::views::WaitingForOpponents);
    ShowRaceView("OpponentLeft");
    StartRoutine(LoadWithDelay());
}

engine::Routine RaceController::LoadWithDelay()
{
    co_await engine::Seconds(kOpponentLeftSeconds);
    LeaveFor(core::SceneNames::MAIN_SCENE);
}

void RaceController::LeaveFor(std::string_view scene)
{
    RaceBuilder::UseUpTicket();
    core::Audio().ChangeBackgroundMusic(core::AudioManager::kMenuMusic);
    engine::scenes::Load(scene);
}

}  // namespace race
