/*
 * Decides what the simulated player buys, sells and equips. UpgradeFor works on the equipped car:
 * it lists offers, each with the time it would save, buys down the list and lists again until the
 * car is quick enough or nothing more can be bought. Its result tells the caller what stands in
 * the way: money, a delivery or the car itself. The other functions look after the collection,
 * choosing by pace when equipping or buying and by value when making room.
 */
#include "shopping.h"

#include <algorithm>

#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/car_overview.h"
#include "cars/model/definition/opponents_design.h"
#include "cars/model/owned/workshop.h"
#include "cars/model/values/convert_car_class.h"
#include "core/model/cars.h"
#include "core/model/currency.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "garage/model/car_price.h"
#include "garage/model/car_trade.h"
#include "garage/model/free_spot.h"
#include "modes/model/opponents/pace.h"
#include "upgrades/model/orders.h"
#include "upgrades/model/purchases.h"
#include "upkeep.h"

namespace bench {
namespace {

using cars::BoughtCar;
using cars::CarComponentType;
using cars::ConvertCarClass;
using core::Player;

/// The share of the rival's time by which the player wants to be quicker before a new try.
constexpr float kMargin = 0.015f;
// Smaller gains than this do not count as an improvement.
constexpr float kLeastGainSeconds = 0.002f;
/// What the player takes one Duzir Eridi to be worth, in Zeda Rezaz.
constexpr float kPremiumWorth = 400;

/// The next stage of a part, or else an order for the group.
struct Offer {
    CarComponentType group{};
    std::optional<cars::PartType> part;
    // Empty for an order, which is how UpgradeFor tells the two kinds of purchase apart.
    int stage = 0;
    upgrades::StagePrice price;
    float gainSeconds = 0;

    // Brings both currencies to one figure: 2000 coins and 3 premium coins cost 2000 + 3 * 400 =
    // 3200.
    float Cost() const { return price.coinsPrice + price.braskCoinsPrice * kPremiumWorth; }
    float Value() const { return gainSeconds / Cost(); }
};

// The basic components are taken as fitted; an engine group joins them only if its state is Normal
// or Installed.
std::vector<CarComponentType> FittedGroups(const BoughtCar& car)
{
    std::vector groups(cars::kCarComponents.begin(), cars::kCarComponents.end());
    for (const auto& [group, parts] : car.GetEngine().engineParts) {
        const auto state = upgrades::StateOf(car, group);
        using enum upgrades::UpgradeMainButtonStatsType;
        if (state == Normal || state == Installed) groups.push_back(group);
    }
    return groups;
}

std::vector<CarComponentType> MissingSystems(const BoughtCar& car)
{
    std::vector<CarComponentType> systems;
    if (car.GetEquipedEngineSystem() == CarComponentType::None) {
        systems.push_back(CarComponentType::Turbo);
    }
    if (car.GetEquipedEngineNitro() == CarComponentType::None) {
        systems.push_back(cars::UsualNitro(car.GetEngineType()));
    }
    // A system already on order is still missing from the car, so without this check it would be
    // ordered again.
    std::erase_if(systems, [&](CarComponentType system) {
        return !upgrades::IsOnOffer(car, system) || car.GetOrderComponent(system);
    });
    return systems;
}

/// What the player would buy for the equipped car with enough Zeda Rezaz, in that order.
std::vector<Offer> FindOffers(const Goal& goal, const Racing& racing, bool blindly)
{
    BoughtCar& car = EquippedCar();
    // This and the times compared with it all leave out the manual launch, so the gains are like
    // for like.
    const float seconds = racing.UsualSeconds(car, goal.length);
    std::vector<Offer> offers;
    const cars::Workshop workshop(car);
    for (const CarComponentType group : FittedGroups(car)) {
        for (const auto& [part, stages] : workshop.GetParts(group)) {
            // The next stage after the last one bought; an index equal to the number of stages
            // means the part is complete.
            const int stage = car.GetPartStageData(group, part).stageBought + 1;
            if (stage >= std::ssize(stages)) continue;
            const upgrades::StagePrice price = upgrades::PriceToPay(group, part, stage);
            // Offers beyond the player's premium coins are dropped here, but those beyond the
            // ordinary coins stay, so that UpgradeFor can report that money is lacking.
            if (price.braskCoinsPrice > Player().BraskCoinsAmonut()) continue;
            const float after =
                racing.UsualSeconds(workshop.Preview(group, part, stage), goal.length);
            offers.push_back({group, part, stage, price, seconds - after});
        }
    }
    for (const CarComponentType system : MissingSystems(car)) {
        // Fits the system to a copy, so that trying it out leaves the owned car as it is.
        BoughtCar fitted = car;
        cars::Workshop(fitted).InstallSystem(system);
        offers.push_back({.group = system,
                          .price = {upgrades::OrderPriceToPay(system)},
                          .gainSeconds = seconds - racing.UsualSeconds(fitted, goal.length)});
    }
    std::erase_if(offers, [&](const Offer& offer) {
        const bool carefree = blindly && offer.price.braskCoinsPrice == 0;
        // A blind shopper also takes parts that gain nothing, as long as they need no premium
        // coins and cost less than about 0.002 s. Anyone else wants a gain of at least that much.
        return offer.gainSeconds < (carefree ? -kLeastGainSeconds : kLeastGainSeconds);
    });
    // The sort is ascending, so the value is negated to put the best one first. Offers that tie
    // keep the order in which they were found.
    std::ranges::stable_sort(
        offers, {}, [&](const Offer& offer) { return blindly ? offer.Cost() : -offer.Value(); });
    return offers;
}

bool AwaitsOrder(const BoughtCar& car)
{
    return std::ranges::any_of(car.GetEngine().engineParts, [&](const auto& group) {
        return car.GetOrderComponent(group.first) != nullptr;
    });
}

bool HasRoomInClass(const Goal& goal)
{
    // Tests one point more than the car has: at the very top of its class it has no room, and any
    // upgrade could push it past the gate.
    return !goal.carClass ||
           ConvertCarClass::ConvertPointsInClass(EquippedCar().GetCarPoints() + 1) == goal.carClass;
}

/// By the quarter mile and the mile, as the dealer shows them.
float StockPace(const cars::CarDefinition& model)
{
    using enum cars::CarPerformanceType;
    // The sum serves only to compare models, and the lower one is the quicker.
    return modes::PaceOf(model.GetCarPerformance(Quarter_Mile).time,
                         core::RaceLength::Qouarter_Mile) +
           modes::PaceOf(model.GetCarPerformance(One_Mile).time, core::RaceLength::One_Mile);
}

cars::CarType ClassOf(const BoughtCar& car)
{
    return ConvertCarClass::ConvertPointsInClass(car.GetCarPoints());
}

int ValueOf(const std::pair<std::string, BoughtCar>& owned)
{
    return owned.second.boughtValue;
}

}  // namespace

Shopping UpgradeFor(const Goal& goal, const Racing& racing, bool blindly)
{
    // Measures the equipped car afresh at each call, so every purchase counts at once. Against a
    // rival's 12 s, the margin of 0.015 asks for less than 11.82 s.
    const auto isQuickerBy = [&](float margin) {
        return racing.UsualSeconds(EquippedCar(), goal.length, goal.manualLaunch) <
               goal.rivalSeconds * (1 - margin);
    };
    Shopping obstacle = Shopping::NeedsAnotherCar;
    // Each round makes a new list, since a purchase changes the next stages and the gains. A round
    // without a purchase ends the loop, so refused offers cannot keep it going.
    for (bool bought = true; bought && HasRoomInClass(goal) && !isQuickerBy(kMargin);) {
        bought = false;
        obstacle = Shopping::NeedsAnotherCar;
        for (const Offer& offer : FindOffers(goal, racing, blindly)) {
            if (offer.price.coinsPrice + goal.reserve > Player().CoinsAmonut()) {
                // Remembers that something useful was too dear, yet goes on, as a later offer may
                // still be affordable.
                obstacle = Shopping::NeedsMoney;
                continue;
            }
            // The compound assignment evaluates its right side even if something was already
            // bought, so the purchase is always tried.
            bought |=
                offer.part
                    ? core::Allowed(upgrades::PurchaseStage(offer.group, *offer.part, offer.stage))
                    : core::Allowed(upgrades::PurchaseOrder(offer.group));
            // Stops in the middle of the list, so no money goes on parts that are no longer needed
            // or would leave the class.
            if (!HasRoomInClass(goal) || isQuickerBy(kMargin)) break;
        }
    }
    // The margin is only the target for shopping; being quicker at all is enough to race.
    if (isQuickerBy(0)) return Shopping::FastEnough;
    // An order under way comes before the other obstacles, because the car may be quick enough
    // once it arrives.
    return AwaitsOrder(EquippedCar()) ? Shopping::AwaitsDelivery : obstacle;
}

bool EquipQuickestCar(std::optional<cars::CarType> carClass, const Models& givenUp,
                      const Racing& racing)
{
    std::optional<float> best;
    core::Cars& owned = Player().GetCars();
    for (const auto& [vin, car] : owned.cars) {
        if (givenUp.contains(car.carName) || (carClass && ClassOf(car) != carClass)) continue;
        // Cars are compared over the quarter mile, whatever the length of the coming race.
        const float seconds = racing.UsualSeconds(car, core::RaceLength::Qouarter_Mile);
        if (best && seconds >= *best) continue;
        best = seconds;
        // Equips each better car as it is found, so the last one set is the quickest. If none
        // qualifies, the equipped car stays.
        owned.equippedCar = vin;
    }
    return best.has_value();
}

bool BuyCar(cars::CarType carClass, const Models& givenUp, float reserve)
{
    core::Profile& profile = Player().GetProfile();
    const cars::CarDefinition* best = nullptr;
    float bestPrice = 0;
    for (const cars::CatalogueEntry& entry : cars::LoadCarOverview().GetCars(carClass)) {
        const cars::CarDefinition& model = cars::LoadCarDefinition(entry.carName);
        const auto terms = garage::BuyCarData::Of(model);
        const float price = garage::CarPrice::Of(terms.price, profile.team).normal;
        // The reserve is in ordinary coins, so a car sold for another currency need not leave any.
        const float kept = terms.buyType == core::BuyType::Coins ? reserve : 0;
        if (!terms.IsForSale() || price + kept > profile.Balance(terms.buyType) ||
            givenUp.contains(model.carName) || (best && StockPace(model) >= StockPace(*best))) {
            continue;
        }
        best = &model;
        bestPrice = price;
    }
    // Refuses before any money is spent if there is nowhere to put the car.
    if (!best || !core::Allowed(garage::RequireFreeSpot())) return false;
    garage::PurchaseCar(best->BuildCar(cars::OpponentsDesign::Get().GetDesign(best->carName, true)),
                        bestPrice);
    return true;
}

void SellCarsBelow(cars::CarType carClass)
{
    // Gathers the keys first, because selling during the walk would change the map that is being
    // walked.
    std::vector<std::string> outgrown;
    for (const auto& [vin, car] : Player().GetCars().cars) {
        if (vin != Player().GetCars().equippedCar &&
            ConvertCarClass::Rank(ClassOf(car)) < ConvertCarClass::Rank(carClass)) {
            outgrown.push_back(vin);
        }
    }
    std::ranges::for_each(outgrown, garage::SellCar);
}

bool BuildBlueprintCar()
{
    const garage::BlueprintsCar::Data* best = nullptr;
    // Needs at least one owned car, which the tutorial's gift provides. Starting from the dearest
    // one, the bar rises with each match, so the loop ends with the dearest car that can be built.
    int value = ValueOf(std::ranges::max(Player().GetCars().cars, {}, ValueOf));
    for (const garage::BlueprintsCar::Data& entry : garage::BlueprintsCar::Get().cars) {
        if (entry.car->coinsPrice > value && Player().GetProfile().GetNumberOfBlueprints(
                                                 entry.blueprint) >= entry.numberOfBlueprints) {
            best = &entry;
            value = entry.car->coinsPrice;
        }
    }
    return best && core::Allowed(garage::BuildFromBlueprints(*best));
}

void MakeRoom()
{
    const core::Cars& owned = Player().GetCars();
    const int spots = Player().GetProfile().garageSpot;
    if (owned.Count() < spots) return;
    // Prefers the medium garage while the present one is smaller; if it is refused or already
    // owned, a car has to go.
    if (spots < garage::kMediumParking.spots &&
        core::Allowed(garage::PurchaseParking(garage::kMediumParking))) {
        return;
    }
    const std::pair<std::string, BoughtCar>* cheapest = nullptr;
    for (const auto& entry : owned.cars) {
        // The equipped car is never the one to be sold.
        if (entry.first == owned.equippedCar) continue;
        if (!cheapest || ValueOf(entry) < ValueOf(*cheapest)) cheapest = &entry;
    }
    // Passes a copy of the key, as the original lives in the map entry that the sale removes.
    garage::SellCar(std::string(cheapest->first));
}

}  // namespace bench
