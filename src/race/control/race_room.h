#pragma once

#include <string_view>

#include "core/abstract_singleton.h"

namespace race {

/// What an online race asks of its room. None exists offline.
///
/// No positions travel: each side simulates both cars. The calls that arrive go to
/// RaceController's operations for multiplayer and to `InstantiateCar::playerSpawned`.
class RaceRoom : public core::AbstractSingleton<RaceRoom> {
public:
    virtual int PlayerCount() const = 0;
    virtual bool IsMaster() const = 0;

    /// Makes the template at `path` under `parent`, and a copy on the other side; empty if it
    /// cannot. On a later frame both sides count the car, and the other takes it as its opponent.
    virtual engine::Object InstantiateOwnCar(std::string_view path,
                                             const engine::Object& parent) = 0;

    /// To every side; this one gets it at once.
    virtual void SendStartCinematicRPC() = 0;
    /// The same, but nothing is sent from the master's side.
    virtual void SendStartCoundDownRPC() = 0;
    /// These two go to the other side.
    virtual void SendShiftGearRPC() = 0;
    virtual void SendNosRPC() = 0;

    /// The race will not begin after all.
    virtual void OnRaceCalledOff() {}
    /// The green light: from here the race is run to its end, whoever leaves.
    virtual void OnGreenLight() {}
};

}  // namespace race
