// Commands that prepare the save of a player who is past the tutorial.

#include "cars/model/definition/opponents_design.h"
#include "cars/model/owned/prepared_car.h"
#include "cars/model/owned/vin_generator.h"
#include "core/model/drop_prize.h"
#include "core/player/player_manager.h"
#include "core/player/saved_game.h"
#include "engine/storage/storage.h"
#include "playtest/command.h"

namespace playtest {
namespace {

constexpr cars::CarName kStarterCar = cars::CarName::M_MX5o;

/// Adds the car that the words name, and equips it.
void StoreWithCar(core::SavedGame game, const Arguments& words)
{
    // No words at all means the starter car; a name that matches no model gives an empty optional
    // and fails below, before anything is stored.
    const auto model =
        words.Count() > 0 ? base::EnumFromName<cars::CarName>(words.Text(0)) : kStarterCar;
    if (!model) throw std::invalid_argument("there is no such model");
    const float stages = words.Count() > 1 ? static_cast<float>(words.Number(1)) : 0;
    const bool nitro = words.Count() > 2 && words.Text(2) == "nitro";

    cars::BoughtCar car = cars::PrepareCar(*model, {.stages = stages, .nitro = nitro},
                                           cars::OpponentsDesign::Get().GetDesign(*model, true));
    // The VIN is both the key in the collection and the mark of the equipped car, so both must get
    // the same one, and only after it has been generated.
    car.VIN = cars::VINGenerator::GetVin(car.year, car.VINGenerator);
    game.cars.equippedCar = car.VIN;
    game.cars.cars.emplace(car.VIN, car);
    game.Store(core::SavedGame::kPlayerSections, engine::LocalSave());
}

// Starts from a fresh save, so the player sections of an earlier one are replaced.
const Command givenPlayer(
    "given player", "[MODEL [STAGES [nitro]]]", [](Play&, const Arguments& words) {
        StoreWithCar({.profile = {.playerName = "Racer#1234", .tutorialComplete = true}}, words);
    });

// Loads the save first, so the car joins those already owned and everything else is kept.
const Command givenCar("given car", "MODEL [STAGES [nitro]]", [](Play&, const Arguments& words) {
    StoreWithCar(core::SavedGame::Load(engine::LocalSave()), words);
});

const Command givenRiches("given riches", "", [](Play&, const Arguments&) {
    core::SavedGame game{.profile = {.rank = 20,
                                     .playerName = "Racer#1234",
                                     .garageSpot = 6,
                                     .perfectLaunch = 5,
                                     .tutorialComplete = true,
                                     .coinsAmount = 5'000'000,
                                     .braskCoinsAmount = 20'000}};
    // ItemCount gives null for a prize that is not kept as a count, and those are skipped.
    for (const auto kind : base::EnumValues<core::DropPrize>()) {
        if (int* count = game.profile.ItemCount(kind)) *count = 30;
    }
    game.profile.inventory.lootBoxes.fill(3);
    game.profile.inventory.AdEngineData(cars::CarComponentType::LS3);
    // The first call stores the new save. Each later one loads it again and adds a car at stage 2,
    // because StoreWithCar changes only its own copy of the game. The last car added, N_GTRR34,
    // ends up equipped.
    StoreWithCar(game, Arguments({"T_SP100D"}));
    for (const char* model : {"D_RAMR", "B_Chiron", "N_GTRR34"}) {
        StoreWithCar(core::SavedGame::Load(engine::LocalSave()), Arguments({model, "2"}));
    }
});

/// These counts are not saved, so this line follows `start`.
const Command givenRaces("given races", "PLAYED LOST", [](Play&, const Arguments& words) {
    // Both counters of races played get the first number, so they agree as the run goes on.
    core::Player().countRace = core::Player().countRaceForRate = static_cast<int>(words.Number(0));
    core::Player().countLoseRace = static_cast<int>(words.Number(1));
});

const Command givenStoredEngine(
    "given stored engine", "CODE COUNT", [](Play&, const Arguments& words) {
        const auto code = base::EnumFromName<cars::CarComponentType>(words.Text(0));
        if (!code) throw std::invalid_argument("there is no such engine");
        core::SavedGame game = core::SavedGame::Load(engine::LocalSave());
        // Appends a new entry with its own count, even if the inventory already holds one for this
        // engine.
        game.profile.inventory.engineDatas.push_back({*code, static_cast<int>(words.Number(1))});
        game.Store(core::SavedGame::kPlayerSections, engine::LocalSave());
    });

}  // namespace
}  // namespace playtest
