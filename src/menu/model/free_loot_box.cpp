/*
 * Keeps the wait for the free loot box as one date in the profile, read as seconds left and
 * restarted at a day from now.
 */
#include "menu/model/free_loot_box.h"

#include "core/model/stored_time.h"
#include "core/player/player_manager.h"

namespace menu {

namespace {
constexpr std::chrono::days kWait{1};
}

double SecondsUntilFreeLootBox()
{
    return core::SecondsUntil(core::Player().GetProfile().iapData.freeLootBoxTimer);
}

void RestartFreeLootBoxWait()
{
    core::Player().GetProfile().iapData.freeLootBoxTimer = core::TicksFromNow(kWait);
}

}  // namespace menu
