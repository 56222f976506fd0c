#include "garage/model/repairs.h"

#include "cars/model/checks/check.h"
#include "cars/model/owned/bought_car.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"

namespace garage {

using core::Player;

bool RepairForCoins(cars::BoughtCar& car, cars::CarComponentType component)
{
    const auto price = static_cast<float>(RepairTerms::Of(component).Price(car.boughtValue));
    if (!core::Allowed(cars::Check::RequireCurrency(core::BuyType::Coins, price))) return false;
    Player().CoinsAmonut() -= price;
    car.ModifyCarDamage(0, component, true);
    Player().Save({"Cars", "Profile"});
    return true;
}

bool RepairWithTicket(cars::BoughtCar& car, cars::CarComponentType component)
{
    int& tickets = Player().GetProfile().inventory.repairCarTickets;
    if (tickets <= 0) {
        core::ShowToast("You don't have repair tickets!");
        return false;
    }
    --tickets;
    car.ModifyCarDamage(0, component, true);
    Player().Save({"Cars", "Profile"});
    return true;
}

void RepairAfterAd(cars::BoughtCar& car, cars::CarComponentType component)
{
    Player().UpdateJobs(menu::JobsType::WatchAd);
    car.ModifyCarDamage(RepairTerms::Of(component).adValue, component, false);
    Player().Save({"Cars", "Jobs"});
}

}  // namespace garage
