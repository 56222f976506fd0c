/*
 * Carries out the player's purchases for the current car: part stages and ordered systems. Each
 * purchase works out the price, checks the funds, changes the car and only then takes the money
 * and saves. A step that fails returns its verdict at once, so nothing is charged for a stage or
 * order that didn't go through.
 */
#include "upgrades/model/purchases.h"

#include "cars/model/checks/check.h"
#include "cars/model/owned/workshop.h"
#include "core/model/cars.h"
#include "core/model/currency.h"
#include "core/model/toasts.h"
#include "core/player/player_manager.h"
#include "upgrades/model/orders.h"
#include "upgrades/model/part_component_data.h"

namespace upgrades {

using core::Player;

namespace {

cars::BoughtCar& Car()
{
    return Player().GetCars().GetCurrentCar();
}

/// Says which currency is short, without the error sound.
core::Verdict CanPay(StagePrice price)
{
    // Coins are tested first, so a player short of both currencies is told about the coins.
    if (!cars::Check::CheckCurrency(core::BuyType::Coins, price.coinsPrice)) {
        return {.allowed = false, .notice = {core::InGameNotificationType::Not_Enough_Coins}};
    }
    if (!cars::Check::CheckCurrency(core::BuyType::Brask_Coins, price.braskCoinsPrice)) {
        return {.allowed = false, .notice = {core::InGameNotificationType::Not_Enoguh_Brask_Coins}};
    }
    return {};
}

}  // namespace

StagePrice PriceToPay(cars::CarComponentType group, cars::PartType part, int stage)
{
    // The price depends on the stage already bought as well as the one wanted. at() throws if the
    // group doesn't have the part.
    const StagePrice price = PriceOfStage(cars::Workshop(Car()).GetParts(group).at(part),
                                          Car().GetPartStageData(group, part).stageBought, stage);
    return WithReductions(price, Player().GetProfile().team, Player().isVip);
}

core::Verdict PurchaseStage(cars::CarComponentType group, cars::PartType part, int stage)
{
    // The price is fixed before BuyStage, since buying changes the bought stage from which
    // PriceToPay starts.
    const StagePrice price = PriceToPay(group, part, stage);
    if (core::Verdict funds = CanPay(price); !funds.allowed) return funds;
    // The funds were sufficient here, so this refusal carries no notice about money.
    if (!cars::Workshop(Car()).BuyStage(group, part, stage)) return {.allowed = false};
    Player().CoinsAmonut() -= price.coinsPrice;
    Player().BraskCoinsAmonut() -= price.braskCoinsPrice;
    // Jobs are updated before the save, so their progress is stored together with the purchase.
    Player().UpdateJobs(menu::JobsType::BuyUpgrades);
    Player().Save({"Profile", "Cars", "Jobs"});
    return {};
}

float OrderPriceToPay(cars::CarComponentType system)
{
    // Only the team reduction applies here; VIP status, which counts for stages, is not passed on.
    return OrderPriceForTeam(OrderPrice(Car(), system), Player().GetProfile().team);
}

float OrderMinutes(cars::CarComponentType system)
{
    const int minutes = PartComponentData::Get().GetOrderData(system).timeToWait;
    return DeliveryMinutes(static_cast<float>(minutes), Player().GetProfile().courier);
}

core::Verdict PurchaseOrder(cars::CarComponentType system)
{
    const float price = OrderPriceToPay(system);
    core::Verdict funds = cars::Check::RequireCurrency(core::BuyType::Coins, price);
    if (!funds.allowed) return funds;
    // PlaceOrder refuses a system that is owned, on its way or not on offer, and the coins are
    // then left untouched.
    if (!PlaceOrder(Car(), system, OrderMinutes(system))) return {.allowed = false};
    Player().CoinsAmonut() -= price;
    Player().Save({"Cars", "Profile"});
    return {};
}

}  // namespace upgrades
