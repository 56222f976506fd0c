// Commands that prepare the equipped car for the upgrade shop.

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/engine_swap.h"
#include "core/player/saved_game.h"
#include "engine/storage/storage.h"
#include "playtest/command.h"

namespace playtest {
namespace {

const Command givenEngine("given engine", "CODE", [](Play&, const Arguments& words) {
    const auto code = base::EnumFromName<cars::CarComponentType>(words.Text(0));
    // A component that exists but is no engine is refused like an unknown name.
    if (!code || !cars::IsEngineCode(*code)) throw std::invalid_argument("there is no such engine");

    // Edits a copy loaded from the stored save and writes the player's sections back. The running
    // game's own player is not touched here.
    core::SavedGame game = core::SavedGame::Load(engine::LocalSave());
    game.cars.GetCurrentCar().AdNewEngine(cars::LoadEngineSwap(*code).CreateEngine());
    game.Store(core::SavedGame::kPlayerSections, engine::LocalSave());
});

}  // namespace
}  // namespace playtest
