/*
 * Turns car records into objects in the scene: it builds template paths from the record, creates
 * the model and hangs a sound under it. Solo cars are created here at their spawn points, while
 * online the room creates the player's own car and the opponent's only gets its sound and place.
 * Failure is logged and returned as an empty Vehicle, which callers have to test for.
 */
#include "race/control/instantiate_car.h"

#include "base/log.h"
#include "cars/scene/vehicle_controller.h"
#include "engine/scene/template.h"
#include "race/control/race_room.h"
#include "race/model/race_builder.h"

namespace race {
namespace {

std::string ModelSoundPath(const cars::BoughtCar& car)
{
    return fmt::format("Cars/Sounds/{}_Sound", car.carName);
}

std::string SoundPath(const cars::BoughtCar& car)
{
    // The stock engine sounds like the car's model. Any other engine brings a sound named after
    // itself, the same in whichever car it sits.
    if (car.GetEngineName() == cars::CarComponentType::StockEngine) return ModelSoundPath(car);
    return fmt::format("EngineSound/{}_Sound", car.GetEngineName());
}

void AddSound(std::string_view path, const engine::Object& car)
{
    const auto sound = engine::Template::Find(path);
    // A missing sound is logged but does not fail the car, which is still returned and can race.
    if (!sound) return base::log::Error("Suneteul {} nu exista", path);
    sound.Instantiate(car);
}

InstantiateCar::Vehicle Missing(const cars::BoughtCar& car)
{
    base::log::Error("Path-ul {} nu este bun", InstantiateCar::ModelPath(car));
    return {};
}

}  // namespace

REGISTER_COMPONENT(InstantiateCar);

std::string InstantiateCar::ModelPath(const cars::BoughtCar& car)
{
    // A class printed as A and the name Comet give "Cars/Model/A/Comet", so the templates must be
    // filed by class and then by name.
    return fmt::format("Cars/Model/{}/{}", car.carClass, car.carName);
}

InstantiateCar::Vehicle InstantiateCar::InstantiatePlayer() const
{
    return InstantiateVehicle(RaceBuilder::player.racerCar, playerSpawnpointTransform);
}

InstantiateCar::Vehicle InstantiateCar::InstantiateOpponent() const
{
    return InstantiateVehicle(RaceBuilder::opponent.value().racerCar, opponentSpawnpointTransform);
}

InstantiateCar::Vehicle InstantiateCar::InstantiateVehicle(const cars::BoughtCar& car,
                                                           const engine::Node& spawnpoint)
{
    // A record without an engine is a set-up that nobody filled.
    const auto model = engine::Template::Find(ModelPath(car));
    // Both tests come before Instantiate, so a failure leaves no half-made car in the scene.
    if (!model || car.engines.empty()) return Missing(car);
    const engine::Object object = model.Instantiate(spawnpoint);
    AddSound(SoundPath(car), object);
    return object.GetComponent<cars::VehicleController>();
}

InstantiateCar::Vehicle InstantiateCar::InstantiateMultiplayerVehicle(RaceRoom& room) const
{
    const cars::BoughtCar& car = RaceBuilder::player.racerCar;
    const engine::Object object = room.InstantiateOwnCar(ModelPath(car), playerSpawnpointTransform);
    if (!object) return Missing(car);
    // Online the model's sound is used whatever engine is fitted, for this car and for the
    // opponent's alike.
    AddSound(ModelSoundPath(car), object);
    return object.GetComponent<cars::VehicleController>();
}

void InstantiateCar::InstantiateCarSoundForMultiplayerOpponent(const engine::Object& car)
{
    AddSound(ModelSoundPath(RaceBuilder::opponent.value().racerCar), car);
}

void InstantiateCar::SetPosition(const cars::VehicleController& opponent) const
{
    // The parent is set first because the zero position is relative to it and so lands on the
    // spawn point. The car's local z then counts from there too.
    opponent.Node().SetParent(opponentSpawnpointTransform);
    opponent.Node().SetLocalPosition({0, 0, 0});
}

}  // namespace race
