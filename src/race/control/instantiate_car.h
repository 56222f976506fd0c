#pragma once

#include <string>

#include "core/abstract_singleton.h"
#include "engine/render/node.h"

namespace cars {
class VehicleController;
struct BoughtCar;
}  // namespace cars

namespace race {

class RaceRoom;

/// Makes the race's cars at their spawn points, each with its sound. A car that cannot be made is
/// logged and comes back empty.
class InstantiateCar : public core::AbstractSingleton<InstantiateCar> {
public:
    using Vehicle = engine::Ref<cars::VehicleController>;

    /// The template of a car's model.
    static std::string ModelPath(const cars::BoughtCar& car);

    Vehicle InstantiatePlayer() const;
    Vehicle InstantiateOpponent() const;
    /// The player's car, shared with the other side of the room.
    Vehicle InstantiateMultiplayerVehicle(RaceRoom& room) const;

    /// These two complete the copy of the remote player's car.
    static void InstantiateCarSoundForMultiplayerOpponent(const engine::Object& car);
    void SetPosition(const cars::VehicleController& opponent) const;

    bool CheckIfAllPlayerIsSpawed() const { return playerSpawned > 1; }

    /// Where the room makes that copy.
    engine::Node opponentSpawnpointTransform;
    /// Networked cars that have started in this scene.
    int playerSpawned = 0;

private:
    static Vehicle InstantiateVehicle(const cars::BoughtCar& car, const engine::Node& spawnpoint);

    engine::Node playerSpawnpointTransform;

    SCENE_FIELDS(playerSpawnpointTransform, opponentSpawnpointTransform)
};

}  // namespace race
