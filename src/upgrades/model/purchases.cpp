#include "upgrades/model/purchases.h"

#include "cars/model/checks/check.h"
#include "cars/model/owned/workshop.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "upgrades/model/orders.h"
#include "upgrades/model/part_component_data.h"

namespace upgrades {

using core::Player;

namespace {

cars::BoughtCar& Car()
{
    return Player().GetCars().GetCurrentCar();
}

/// Tells the player which currency is short.
bool CanPay(StagePrice price)
{
    if (!cars::Check::CheckCurrency(core::BuyType::Coins, price.coinsPrice)) {
        core::ShowToast(core::InGameNotificationType::Not_Enough_Coins);
        return false;
    }
    if (!cars::Check::CheckCurrency(core::BuyType::Brask_Coins, price.braskCoinsPrice)) {
        core::ShowToast(core::InGameNotificationType::Not_Enoguh_Brask_Coins);
        return false;
    }
    return true;
}

}  // namespace

StagePrice PriceToPay(cars::CarComponentType group, cars::PartType part, int stage)
{
    const StagePrice price = PriceOfStage(cars::Workshop(Car()).GetParts(group).at(part),
                                          Car().GetPartStageData(group, part).stageBought, stage);
    return WithReductions(price, Player().GetProfile().team, Player().isVip);
}

bool PurchaseStage(cars::CarComponentType group, cars::PartType part, int stage)
{
    const StagePrice price = PriceToPay(group, part, stage);
    if (!CanPay(price) || !cars::Workshop(Car()).BuyStage(group, part, stage)) return false;
    Player().CoinsAmonut() -= price.coinsPrice;
    Player().BraskCoinsAmonut() -= price.braskCoinsPrice;
    Player().UpdateJobs(menu::JobsType::BuyUpgrades);
    Player().Save({"Profile", "Cars", "Jobs"});
    return true;
}

float OrderPriceToPay(cars::CarComponentType system)
{
    return OrderPriceForTeam(OrderPrice(Car(), system), Player().GetProfile().team);
}

float OrderMinutes(cars::CarComponentType system)
{
    const int minutes = PartComponentData::Get().GetOrderData(system).timeToWait;
    return DeliveryMinutes(static_cast<float>(minutes), Player().GetProfile().courier);
}

bool PurchaseOrder(cars::CarComponentType system)
{
    const float price = OrderPriceToPay(system);
    if (!core::Allowed(cars::Check::RequireCurrency(core::BuyType::Coins, price))) return false;
    if (!PlaceOrder(Car(), system, OrderMinutes(system))) return false;
    Player().CoinsAmonut() -= price;
    Player().Save({"Cars", "Profile"});
    return true;
}

}  // namespace upgrades
