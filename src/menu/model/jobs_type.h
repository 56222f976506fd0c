#pragma once

#include "base/enum_names.h"

namespace menu {

/// The kinds of quest. The number is also the place of the quest's record in the save, which is
/// why `Reserved`, though nothing reports it, keeps its own.
NAMED_ENUM(JobsType, WinRaces, PrefectLaunch, PerfectShift, UseNitro, BuyCars, SellCars,
           BuyUpgrades, OpenCommonLotBox, OpenUncommonLotBox, OpenRareLotBox, OpenLegendaryLotBox,
           TestDriveCars, SpinTheWheel, RefillCarNormal, RefillCarPremium, RefillCarRace,
           AquireEngine, CompleteChampionship, WinLadderRaces, CompleteRaceSeries,
           CompleteSpecialEvent, WinMultiplayerRaces, WinCareerRaces, CompleteDailyBattle,
           RaceYourFriend, DynoYourCar, Reserved, WatchAd, DistanceDriven, JoinDiscord);

}  // namespace menu
