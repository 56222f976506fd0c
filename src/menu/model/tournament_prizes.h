#pragma once

#include <array>

#include "menu/model/prize.h"

namespace menu {

/// A loot box, a fuel ticket, and one or two launch or wheel tickets.
std::array<Prize, 3> DrawTournamentPrizes();

/// Draws and pays those prizes, counts the tournament for its quest and saves.
std::array<Prize, 3> ClaimTournamentPrizes();

}  // namespace menu
