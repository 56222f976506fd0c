#pragma once

#include "base/enum_names.h"

namespace core {

/// Analytics events, sent by name.
NAMED_ENUM(AnalyticsName, Tutorial, GameMode, PlayerLevel, DailyReward, AdOffer, LuckyWheelSpin,
           Refill = 7, QuickRaceDifficulty, TeamChoose, BuyCar, UnlockGearTune, OrderPart,
           TestDrive, DoubleRewardFinishRace, EngineSwap, UnlockCarWithBlueprint, OpenLootBox,
           Career, ChooseMecanic, SpecialEventsFinish, RaceSeries, GraphicSettings,
           StartEngine = 25, SkipTimeOrderPart, PromotionDiscord, PromotionLootbox,
           PromotionLuckyWheel);

/// The keys of their parameters, sent by name.
NAMED_ENUM(AnalyticsParameterName, Tutorial_Step_1, Tutorial_Step_2, Tutorial_Step_3,
           Tutorial_Step_4, Tutorial_Step_5, Ladder, QuickRace, RaceSeries, Torunament,
           SpecialEvents, DailyBattle, QuickRaceMultiplayer, QuickRaceWithFriends, LevelPlayer,
           DailyRewardCar, AdOfferClick, RefillType, Difficulty, Team, CarName, OrderPartName,
           LootBox, Race, Mecanic, Graphic, PromotionClick, ShowPromotion, Tutorial_Step_0,
           Tutorial_Showroom, Tutorial_StartMap, Tutorial_FinishMap);

}  // namespace core
