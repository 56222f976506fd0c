/*
 * Turns a car definition into the dealer's terms, and a list price into the prices that one player
 * sees. The two steps are separate: `BuyCarData::Of` picks the currency and list price, and
 * `CarPrice::Of` works on a bare number.
 */
#include "garage/model/car_price.h"

#include "cars/model/definition/car_definition.h"
#include "cars/model/values/calculator_percentage.h"
#include "core/model/team_names.h"

namespace garage {

using cars::CalculatorPercentage;

namespace {

constexpr core::PlayerTeamNames kFavouredTeam = core::PlayerTeamNames::BlackoutRacers;
constexpr int kTeamDiscountPercent = 5;

}  // namespace

BuyCarData BuyCarData::Of(const cars::CarDefinition& model)
{
    // Every buy type other than `Coins` takes its price from `braskCoinsPrice`.
    const bool coins = model.buyType == core::BuyType::Coins;
    return {.buyType = model.buyType,
            .price = static_cast<float>(coins ? model.coinsPrice : model.braskCoinsPrice),
            .unlockOnlyWithBlueprints = model.unlockWithBlueprints && model.onlyBlueprints,
            .onlyDailyBattle = model.dailyBattle};
}

CarPrice CarPrice::Of(float listPrice, core::PlayerTeamNames team, bool withTicket)
{
    CarPrice price;
    price.team =
        CalculatorPercentage::Reduced(listPrice, team == kFavouredTeam ? kTeamDiscountPercent : 0);
    // Starts from `price.team` and not from `listPrice`, so the percentages compound instead of
    // adding up.
    price.normal = CalculatorPercentage::Reduced(
        price.team, withTicket ? cars::Discounts::CAR_DISCOUNT_TICKET : 0);
    price.vip = CalculatorPercentage::Reduced(price.normal, cars::Discounts::CAR_DISCOUNT_VIP);
    return price;
}

}  // namespace garage
