#pragma once

#include "engine/time/routine.h"

namespace cars {
class VehicleController;
}

namespace race {

class RaceController;

/// One phase of a race. Each is entered once at most, and the last lasts until the scene is left.
class RaceBaseState {
public:
    virtual ~RaceBaseState() = default;

    virtual void EnterState(RaceController& controller) = 0;
    virtual void UpdateState(RaceController& /*controller*/) {}
};

/// Spawns the cars and sets them up; online, waits for the other player.
class InitializedRaceState : public RaceBaseState {
public:
    void EnterState(RaceController& controller) override;
    void UpdateState(RaceController& controller) override;

    static void AsignPlayer(cars::VehicleController& car, RaceController& controller);
    static void AsingOpponent(cars::VehicleController& car, RaceController& controller);

private:
    /// These two are false when a car is missing.
    static bool SinglePlayer(RaceController& controller);
    static bool Multiplayer(RaceController& controller);
    void WatchRoom(RaceController& controller);
    /// True on the one frame in which the delay runs out.
    bool CountDelayDown();

    bool stopUpdate = false;  ///< The race is being abandoned.
    bool allPlayersIsSpawn = false;
    float delaySwitchToCinematic = 1;  ///< Seconds.
};

/// Rolls the cars up to the start line while the intro plays.
class CinematicRaceState : public RaceBaseState {
public:
    void EnterState(RaceController& controller) override;
    void UpdateState(RaceController& controller) override;

private:
    bool hasStartCinematic = false;
};

/// Waits for the first press of the pedal.
class WaitForCountDownState : public RaceBaseState {
public:
    void EnterState(RaceController& controller) override;
};

/// Lets both drivers rev while the lights count down.
class CountDownState : public RaceBaseState {
public:
    void EnterState(RaceController& controller) override;
    void UpdateState(RaceController& controller) override;
};

/// Sends the cars off and keeps the race clock.
class RaceRunState : public RaceBaseState {
public:
    void EnterState(RaceController& controller) override;
    void UpdateState(RaceController& controller) override;

private:
    static void StartPlayerNormal();
    static void StartOpponent(RaceController& controller);
    static engine::Routine StartOpponentWithDelay(RaceController* controller, float delay);
};

}  // namespace race
