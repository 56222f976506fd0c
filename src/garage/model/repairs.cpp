/*
 * Restores a worn component for coins, for a ticket or for an ad. The first two refuse before
 * changing anything if the player cannot pay, while the ad repair has no refusal.
 */
#include "garage/model/repairs.h"

#include "cars/model/checks/check.h"
#include "cars/model/owned/bought_car.h"
#include "core/model/currency.h"
#include "core/player/player_manager.h"

namespace garage {

using core::Player;

core::Verdict RepairForCoins(cars::BoughtCar& car, cars::CarComponentType component)
{
    // The price is cut to whole coins. A car bought for 20000 costs 300 to repair at the engine's
    // 1.5 percent and 100 at the 0.5 percent of other components.
    const auto price = static_cast<float>(RepairTerms::Of(component).Price(car.boughtValue));
    core::Verdict funds = cars::Check::RequireCurrency(core::BuyType::Coins, price);
    if (!funds.allowed) return funds;
    Player().CoinsAmonut() -= price;
    car.ModifyCarDamage(0, component, true);
    Player().Save({"Cars", "Profile"});
    return {};
}

core::Verdict RepairWithTicket(cars::BoughtCar& car, cars::CarComponentType component)
{
    int& tickets = Player().GetProfile().inventory.repairCarTickets;
    // Said without the error sound.
    if (tickets <= 0) return {.allowed = false, .notice = {"You don't have repair tickets!"}};
    --tickets;
    car.ModifyCarDamage(0, component, true);
    Player().Save({"Cars", "Profile"});
    return {};
}

void RepairAfterAd(cars::BoughtCar& car, cars::CarComponentType component)
{
    Player().UpdateJobs(menu::JobsType::WatchAd);
    // Passes 100 for the engine and 40 for any other component.
    car.ModifyCarDamage(RepairTerms::Of(component).adValue, component, false);
    Player().Save({"Cars", "Jobs"});
}

}  // namespace garage
