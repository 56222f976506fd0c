#pragma once

#include <string_view>

#include "base/enum_names.h"

// Saves and name resources store the numbers and the names of these enumerations.
namespace core {

NAMED_ENUM(GameType, None, QuickRace, RaceSeries, Ladder, PinkSlipRace, ChampionsSinglePlayer,
           DailyBattle, TestDrive, SpecialEvents, Career, QuickRaceMp);

/// An eighth, a quarter, a half and a whole mile.
NAMED_ENUM(RaceLength, Double_Quarter_Mile, Qouarter_Mile, Half_Mile, One_Mile);

NAMED_ENUM(RaceDifficulty, Easy, Medium, Hard, Impossible);

/// The game-mode tags of online rooms.
struct MultiplayerMode {
    static constexpr std::string_view QUICK_RACE = "QR";
};

}  // namespace core
