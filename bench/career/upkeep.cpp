#include "upkeep.h"

#include "core/model/cars.h"
#include "core/model/fuel_type.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "garage/loot/loot_box_manager.h"
#include "garage/model/refuelling.h"
#include "garage/model/repairs.h"
#include "menu/model/ad_offer_data.h"
#include "menu/model/daily_reward_data.h"
#include "modes/model/race_series/race_series_data.h"
#include "modes/model/race_series/race_series_rules.h"
#include "upgrades/model/orders.h"

namespace bench {
namespace {

using cars::CarComponentType;
using core::Player;

/// Fuel is bought only by a player who could pay for so many tanks.
constexpr float kTanksInHand = 3;
constexpr int kRacesInTank = 10;
/// A component is repaired once so little of it is left.
constexpr float kWornCondition = 50;

void ClaimQuests()
{
    for (const menu::JobsData::Helper& quest : menu::JobsData::Get().helpers) {
        const menu::JobsDataPlayer record = Player().GetJobsDataPlayer(quest.type);
        if (!record.needToClaim) continue;
        Player().ClaimJobs(quest.type, quest.BraskCoinsReward(record.level),
                           quest.RankPointsReward(record.level));
    }
}

void OpenLootBoxes()
{
    core::Profile& profile = Player().GetProfile();
    for (const garage::LootBoxType type : base::EnumValues<garage::LootBoxType>()) {
        if (garage::PrizesInBox(type) == 0) continue;
        for (int& boxes = profile.inventory.LootBoxes(type); boxes > 0; --boxes) {
            for (const auto& prize : garage::LootBoxManager::Required().OpenLootBox(type))
                garage::GrantPrize(profile, prize);
        }
    }
}

void TakeDeliveries()
{
    for (const auto& [group, parts] : EquippedCar().GetEngine().engineParts) {
        if (EquippedCar().GetOrderComponent(group) &&
            upgrades::MinutesToDelivery(EquippedCar(), group) <= 0) {
            upgrades::DeliverOrder(EquippedCar(), group);
        }
    }
}

void Repair(CarComponentType component)
{
    if (Player().GetProfile().inventory.repairCarTickets > 0) {
        core::Tell(garage::RepairWithTicket(EquippedCar(), component).notice);
    } else if (!core::Allowed(garage::RepairForCoins(EquippedCar(), component))) {
        garage::RepairAfterAd(EquippedCar(), component);
    }
}

}  // namespace

cars::BoughtCar& EquippedCar()
{
    return Player().GetCars().GetCurrentCar();
}

void ClaimRewards()
{
    core::Profile& profile = Player().GetProfile();
    if (profile.dailyReward.IsDue()) menu::ClaimDailyReward();
    profile.adOfferPlayerData.RenewIfDue();
    while (profile.adOfferPlayerData.HasStepsLeft())
        menu::ClaimAdOfferStep();
    for (int prize = 0; prize < std::ssize(Player().GetRaceSriesData().rewards); ++prize) {
        if (modes::CanClaimSeriesPrize(prize)) modes::ClaimSeriesPrize(prize);
    }
    OpenLootBoxes();
    ClaimQuests();
    TakeDeliveries();
}

bool ReadyTheCar()
{
    cars::BoughtCar& car = EquippedCar();
    for (const CarComponentType component :
         {CarComponentType::Engine, CarComponentType::Gearbox, CarComponentType::Tires}) {
        while (car.GetCarDamage(component).current < kWornCondition)
            Repair(component);
    }

    garage::CatchUpFuel(car, garage::RefillPeriod(Player().GetProfile().team));
    if (car.fuellAmount >= cars::kFullTank / kRacesInTank) return true;
    for (const core::FuellType fuel : base::EnumValues<core::FuellType>()) {
        if (garage::RefuelPrice(fuel) == 0) return core::Allowed(garage::Refuel(car, fuel));
    }
    // A better fuel never comes back by itself, so waiting is no way out of an empty tank of it.
    const float tanks = car.fuellType == core::FuellType::Normal ? kTanksInHand : 1;
    if (Player().CoinsAmonut() >= tanks * garage::RefuelPrice(core::FuellType::Normal)) {
        return core::Allowed(garage::Refuel(car, core::FuellType::Normal));
    }
    if (car.fuellType != core::FuellType::Normal) garage::RefuelAfterAd(car);
    return false;
}

}  // namespace bench
