#pragma once

#include "base/enum_names.h"

// Saves and name resources store the numbers and the names of this enumeration.
namespace core {

/// What a loot box, the lucky wheel or a reward popup can pay.
NAMED_ENUM(DropPrize, CommonBlueprints, WOFTrickets, GasTicketsNormal, GasTicketsPremium,
           GasTicketsRace, ChampionshipTickets, CoinsPrize, UncommonBlueprints, RareBlueprints,
           BraskCoinsPrice, CarDiscount, LegendaryBlueprints, Engines, DynoTickets,
           RepairCarTickets, PerfectLaunch);

}  // namespace core
