#pragma once

#include <optional>

#include "core/abstract_singleton.h"
#include "core/model/race_results.h"
#include "engine/audio/audio_source.h"
#include "engine/render/node.h"
#include "race/control/race_competitor.h"
#include "race/control/race_states.h"
#include "race/control/remote_inputs.h"

namespace race {

class RaceCameraAndLength;
class RaceRoom;
class TrainAnimator;

/// Runs the race of a map: its states, its clocks, the nitro and the finish. Speeds are in km/h.
class RaceController : public core::AbstractSingleton<RaceController> {
public:
    /// Null unless this is an online race.
    static RaceRoom* Room();

    /// Ends the race, finished or not, and loads another scene.
    static void LeaveFor(std::string_view scene);

    // The states, in their order.
    void SwitchToCinematic();
    void SwitchToWaitForCountDown() { SwitchState(waitForCountDownState); }
    void SiwtchToCountDown() { SwitchState(countDownState); }
    /// The green light.
    void SwitchToRaceRun();
    bool IsRunning() const { return currentState == &raceRunState; }

    // The intro.
    void PlayCinematic();
    void FinishCinematic() { finishCinematic = true; }
    bool CanSwitchToWaithToCountDownState(bool withOpponet) const;
    /// Takes away the rivals' cards and the line that stops the roll-in.
    void ClearStartLine();

    // The clocks (s).
    void StartCountDownClock() { startCountRaceTimeStartingCountDown = true; }
    void CountRaceTime();
    /// The race clock, which starts on green.
    float RaceTimeAfterCountDown() const { return raceTimeAfterCountDown; }
    float RaceTimeStartingCountDown() const { return raceTimeStartingCountDown; }

    // The player's marks and inputs.
    void SetRacePerformance(cars::CarPerformanceType type, float speed);
    /// Recorded at the race clock, unless `time` is kStartRecordTime.
    void AdShiftRecord(float rpm, float speed, ShiftType shiftType, float time = 0);
    /// Records a press of the pedal.
    void AdNosRecord(float timePress, float timeHoldPress);

    /// Sets the map's train going, if it has one.
    void StartTrain();

    // Nitro and sounds.
    void SetPlayerNosState(bool burning);
    void ShowPlayerNosEffects();
    void HidePlayerNosEffects();
    void EnableCarSoundsWithoutDelay() { SetCarSounds(true); }
    void EnableCarSounds();
    void DisableCarSounds() { SetCarSounds(false); }
    void ChangeAudioListenerPosition();

    // The finish. Whoever is reported first has won.
    void FinishRace(float speed);
    void OpponentFinishRace(float speed);
    void HideFinishAnim();
    void FinishAnim();

    // What arrives from the room of an online race.
    void SetMultiplayerOpponent(cars::VehicleController& car);
    void StartCinematicForMultiplayer();
    void StartCoundDownForMultiplayer();
    void ShiftGearForMultiplayer() { ReceiveRemoteInput(RecordType::GearShift); }
    void StartNosForMultiplayer() { ReceiveRemoteInput(RecordType::NOS); }
    /// Ends a race that has not begun. One that runs is finished against the leaver's car.
    void HandlerOpponentLeft();

    /// Asks the room for the countdown, once the intro is over.
    void StartCountDownMultiplayer();

    RaceCompetitor player;
    std::optional<RaceCompetitor> opponent;  ///< Absent in a solo run, and online until it arrives.
    bool opponentHasNitro = false;
    core::LaunchType launchType = core::LaunchType::None;
    engine::Ref<RaceCameraAndLength> raceCameraAndLength;
    engine::Ref<TrainAnimator> trainAnimator;  ///< Empty on a map without a train.

private:
    void OnStart() override;
    void OnUpdate() override;

    void SwitchState(RaceBaseState& state);
    void SetBackgroundMusic() const;
    float DistanceToFinish(const RaceCompetitor& racer) const;
    void GetDistanceToStart() const;
    void CalculateDistanceToFinish() const;
    void TakeSpeedBands();
    void MoveAudioListener() const;
    void SetCarSounds(bool on) const;
    void OpponentNos();
    void WatchOpponentNos();
    void PlayStopNosSound(bool play);
    void ChangeNosCamera();
    /// Online: this side is ready, and the start waits for the other's calls.
    bool WaitsForRoom() const;
    /// A rival who keeps the room but never starts the race has it called off.
    void WatchStartLimit();
    void ReceiveRemoteInput(RecordType input);
    void ApplyRemoteInputs();
    engine::Routine LoadWithDelay();

    engine::Object nosButtonParticles;
    engine::Node audioListener;
    engine::Object stopCarsObj;
    engine::AudioSource nosAudioSource;

    InitializedRaceState initializedRaceState;
    CinematicRaceState cinematicRaceState;
    WaitForCountDownState waitForCountDownState;
    CountDownState countDownState;
    RaceRunState raceRunState;
    RaceBaseState* currentState = &initializedRaceState;

    bool finishCinematic = false;
    bool countDownRequested = false;  ///< By the room, perhaps before the intro here is over.
    RemoteInputs remoteInputs;
    bool opponentLeft = false;
    float waitedForRoom = 0;  ///< Seconds of WaitsForRoom.
    bool winRace = false;
    bool finishRace = false;  ///< Nothing that the controller waits for is still on the strip.
    bool audioListenerFinish = false;

    bool startCountRaceTimeStartingCountDown = false;
    float raceTimeAfterCountDown = 0;
    float raceTimeStartingCountDown = 0;
    std::optional<float> timeToReduceFrom80To160;  ///< The race clock at 80 km/h.
    bool changeFinalNoise = false;

    bool opponentStartNos = false;
    bool opponentNosBurning = false;
    bool playerNosState = false;
    float nosFieldOfViewTime = 0;  ///< Since `playerNosState` last changed (s).

    SCENE_FIELDS(raceCameraAndLength, nosButtonParticles, audioListener, stopCarsObj, trainAnimator)
    SCENE_OPERATIONS(FinishCinematic, ShowPlayerNosEffects, EnableCarSoundsWithoutDelay,
                     EnableCarSounds, DisableCarSounds, HideFinishAnim, FinishAnim)
};

}  // namespace race
