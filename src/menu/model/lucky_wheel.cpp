/*
 * Draws an engine for the wheel and, as a separate step, stores it. GetWinEngine changes nothing
 * on the player; the win counts once StoreWonEngine is called with it.
 */
#include "menu/model/lucky_wheel.h"

#include "base/random.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/engine_overview.h"
#include "cars/model/definition/engine_swap.h"
#include "core/player/player_manager.h"

namespace menu {

// Takes the rates off the roll until it reaches zero. With rates 60, 30 and 10, a roll of 75
// leaves 15, then -15, so group 1 wins. The last group's rate is never read.
int DrawEngineGroup(const cars::EngineOverview& overview)
{
    const int last = static_cast<int>(overview.engineGroups.size()) - 1;
    auto roll = static_cast<float>(base::RandomInt(1, 101));
    for (int group = 0; group < last; ++group) {
        roll -= overview.GetGroupChance(group);
        if (roll <= 0) return group;
    }
    return last;
}

const cars::EngineSwap& GetWinEngine()
{
    const cars::EngineOverview& overview = cars::LoadEngineOverview();
    return overview.GetEngineSwap(DrawEngineGroup(overview));
}

void StoreWonEngine(const cars::EngineSwap& engine)
{
    core::PlayerManager& player = core::Player();
    player.UpdateJobs(JobsType::SpinTheWheel);
    player.UpdateJobs(JobsType::AquireEngine);
    player.GetProfile().inventory.AdEngineData(engine.engineName);
    player.Save({"Profile", "Jobs"});
}

}  // namespace menu
