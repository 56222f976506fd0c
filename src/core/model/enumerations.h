#pragma once

#include <string_view>

#include "base/enum_names.h"

// The numbers and the names of these enumerations are stored in saves and name resources.
namespace core {

NAMED_ENUM(GameType, None, QuickRace, RaceSeries, Ladder, PinkSlipRace, ChampionsSinglePlayer,
           DailyBattle, TestDrive, SpecialEvents, Career, QuickRaceMp);

/// An eighth, a quarter, a half and a whole mile.
NAMED_ENUM(RaceLength, Double_Quarter_Mile, Qouarter_Mile, Half_Mile, One_Mile);

NAMED_ENUM(RaceDifficulty, Easy, Medium, Hard, Impossible);

/// The rows of a race's reward.
NAMED_ENUM(RaceRewardsType, Race, Perfect_Start, Perfect_Shift, Team_Bonus, Total);

NAMED_ENUM(LaunchType, None, Perfect, Good, Bad);

/// The controls of a race.
NAMED_ENUM(ButtoType, Acceleration, Gear, NOS);

/// The currencies: Zeda Rezaz, which is earned, and Duzir Eridi, the premium one.
NAMED_ENUM(BuyType, Coins, Brask_Coins);

/// Gas tickets are stored in another order: see `Inventory::GasTickets`.
NAMED_ENUM(FuellType, Normal, Race, Premium);

/// Tyre friction presets of the car simulation.
NAMED_ENUM(FrictionType, Normal, AI, Track);

NAMED_ENUM(CourierType, None, CourierOne, CourierTwo);

NAMED_ENUM(PlayerTeamNames, BlackoutRacers, RedlineRebels, RevizOzuvizoda, ThunderboltTitans,
           GoldenGears, NeonNights, PlatinumPanthers, None);

NAMED_ENUM(QualityType, VeryLow, Low, Medium, High);

NAMED_ENUM(Unit, Metric, Imperial);

/// `Pr` is Portuguese and `Tu` Turkish.
NAMED_ENUM(Language, Ro, En, Fr, Es, De, It, Pr, Ru, Tu);

NAMED_ENUM(TimerType, None, Seconds, Minutes_Seconds, Hours_Minutes, Hours_Minutes_Seconds, Days,
           Days_Hours, Days_Hours_Minutes, Days_Hours_Minutes_Seconds);

/// The toasts with a fixed text.
NAMED_ENUM(InGameNotificationType, Not_Enough_Coins, Not_Enoguh_Brask_Coins, Tune_Suspension,
           CarDiscount, InvalidInput, InvalidPassword, RegistationComplete);

/// What a loot box, the lucky wheel or a reward popup can pay.
NAMED_ENUM(DropPrize, CommonBlueprints, WOFTrickets, GasTicketsNormal, GasTicketsPremium,
           GasTicketsRace, ChampionshipTickets, CoinsPrize, UncommonBlueprints, RareBlueprints,
           BraskCoinsPrice, CarDiscount, LegendaryBlueprints, Engines, DynoTickets,
           RepairCarTickets, PerfectLaunch);

/// The game-mode tags of online rooms.
struct MultiplayerMode {
    static constexpr std::string_view QUICK_RACE = "QR";
};

}  // namespace core
