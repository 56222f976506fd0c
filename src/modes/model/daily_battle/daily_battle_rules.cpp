/*
 * Creates the daily battle, prices its races and sets them up with the same car on both sides.
 * CanEnterDailyBattleRace only checks; EnterDailyBattleRace then charges, saves and writes the
 * race into the shared RaceBuilder. It doesn't check again, so it has to follow an allowed
 * verdict. Progress and lives are read from the player's DailyBattleData, while prizes and
 * reaction times come from DailyBattleTables.
 */
#include "modes/model/daily_battle/daily_battle_rules.h"

#include <algorithm>

#include "base/random.h"
#include "cars/model/checks/check.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "core/model/cars.h"
#include "core/model/currency.h"
#include "core/model/friction_type.h"
#include "core/model/race_options.h"
#include "core/model/stored_time.h"
#include "core/model/toasts.h"
#include "core/player/player_manager.h"
#include "engine/scene/assets.h"
#include "modes/model/daily_battle/daily_battle_data.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/opponents/first_names.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/model/race_setup/race_setup.h"
#include "modes/model/rewards/rewards.h"
#include "race/model/race_builder.h"

namespace modes {
namespace {

using garage::LootBoxType;
using race::RaceBuilder;

constexpr std::chrono::days kBattleLength{1};
constexpr int kCostPerRaceWon = 5;
constexpr int kConsolationLimit = 49;
constexpr float kTyreSlip = 0.01f;
constexpr float kTyreGrip = 1.99f;

/// On tyres that never spin, so that the drivers decide the race.
cars::BoughtCar BuildBattleCar(cars::CarName carName)
{
    // Built from the car's definition and an opponent design, not from the player's garage. The
    // friction and tyre values are set afterwards to replace those of the build.
    cars::BoughtCar car =
        cars::LoadCarDefinition(carName).BuildCar(BuildOpponent::GetCarDesign(carName, false));
    car.frictionType = core::FrictionType::Track;
    car.tires.slipLong = car.tires.slipLat = kTyreSlip;
    car.tires.forceLong = car.tires.forceLat = kTyreGrip;
    return car;
}

RaceRewardsHolder DrawRewards()
{
    // Difficulty and length are fixed here, so the reward doesn't depend on the random length of
    // the race itself.
    RaceRewardsHolder rewards = Rewards::Get().GetQuickRaceRewards(
        core::RaceDifficulty::Medium, core::RaceLength::Double_Quarter_Mile);
    ConsoleLoser(rewards, kConsolationLimit);
    // Only the kind of box changes: a draw without a box stays without one.
    if (rewards.rewardLootBox != LootBoxType::None) {
        constexpr std::array kBoxes{LootBoxType::Common, LootBoxType::Uncommon};
        rewards.SetLootBox(base::RandomElement(kBoxes));
    }
    return rewards;
}

void BuilDailyBattleRaceData(const DailyBattleData& battle)
{
    const cars::BoughtCar car = BuildBattleCar(battle.car);
    // The table needs an entry for each race, 0 to 8. At 9, with the car won, `at` would throw,
    // but CanEnterDailyBattleRace refuses before that.
    const ReactionTime& reaction = DailyBattleTables::Get().reactionTimes.at(battle.currentRace);
    RaceBuilder::gameType = core::GameType::DailyBattle;
    RaceBuilder::perfectLaunchMode = true;
    RaceBuilder::raceLength = RandomRaceLength();
    RaceBuilder::raceRewardsHolder = DrawRewards();
    RaceBuilder::opponent = {.racerName = RandomFirstName(),
                             .reactionTime = reaction.GetReactionTime(),
                             .racerCar = car};
    RaceBuilder::player = {.racerName = core::Player().GetProfile().playerName, .racerCar = car};
}

}  // namespace

const DailyBattleTables& DailyBattleTables::Get()
{
    return engine::LoadAsset<DailyBattleTables>("DailyBattle");
}

void CreateDailyBattle()
{
    const auto& prize = base::RandomElement(DailyBattleTables::Get().carToWin);
    core::Player().AdDailyBatlleData(prize.carName, prize.carClass,
                                     core::TicksFromNow(kBattleLength));
    core::Player().Save({"DailyBattle"});
}

int DailyBattleRaceCost()
{
    const DailyBattleData& battle = core::Player().GetDailyBattle();
    // Without lives the first two races cost 5 each, since race 0 counts as 1, and the ninth costs
    // 5 * 8 = 40.
    return battle.lives > 0 ? 0 : kCostPerRaceWon * std::max(1, battle.currentRace);
}

// Both refusals come without the error sound.
core::Verdict CanEnterDailyBattleRace()
{
    core::PlayerManager& player = core::Player();
    const int racesLeft = DailyBattleData::kRaceCount - player.GetDailyBattle().currentRace;
    if (racesLeft <= 0) return {.allowed = false};
    // Only the ninth race can win the car, so earlier ones don't ask for room. With 5 spots and 5
    // cars it is refused.
    if (racesLeft == 1 && player.GetProfile().garageSpot <= player.GetCars().Count()) {
        return {.allowed = false, .notice = {"You don't have enough spaces in your garage."}};
    }
    if (!cars::Check::CheckCurrency(core::BuyType::Brask_Coins,
                                    static_cast<float>(DailyBattleRaceCost()))) {
        return {.allowed = false, .notice = {core::InGameNotificationType::Not_Enoguh_Brask_Coins}};
    }
    return core::Verdict::Allow();
}

void EnterDailyBattleRace()
{
    // The cost is zero while lives remain, and then there is nothing to save.
    if (const int cost = DailyBattleRaceCost(); cost > 0) {
        core::Player().BraskCoinsAmonut() -= static_cast<float>(cost);
        core::Player().Save({"Profile"});
    }
    BuilDailyBattleRaceData(core::Player().GetDailyBattle());
    ReportGameMode(core::AnalyticsParameterName::DailyBattle);
}

}  // namespace modes
