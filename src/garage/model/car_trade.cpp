/*
 * Carries out the trades that change the player's cars or parking spots, and saves the parts of
 * the player's data that each one names. The trades that can be refused make their checks before
 * they change anything, so a refusal leaves the player as they were. Buying and selling a car
 * check nothing here and rely on the caller.
 */
#include "garage/model/car_trade.h"

#include "cars/model/checks/check.h"
#include "cars/model/checks/general.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "cars/model/definition/opponents_design.h"
#include "core/model/cars.h"
#include "core/model/currency.h"
#include "core/player/player_manager.h"
#include "garage/model/free_spot.h"

namespace garage {

using core::Player;

namespace {

constexpr int kBonusGasTickets = 3;

void AddAndEquip(cars::BoughtCar car)
{
    // Made before the next statement, which moves the car away.
    std::string vin = cars::General::GenerateCarVIN(car.year, car.VINGenerator);
    Player().AdNewCar(std::move(car), std::move(vin), true);
}

}  // namespace

void PurchaseCar(cars::BoughtCar car, float price)
{
    core::Profile& profile = Player().GetProfile();
    // The currency comes from the model's definition, because the caller passes only an amount.
    profile.Balance(cars::LoadCarDefinition(car.carName).buyType) -= price;
    AddAndEquip(std::move(car));
    if (profile.tutorialComplete) Player().UpdateJobs(menu::JobsType::BuyCars);
    Player().Save({"Profile", "Cars", "Jobs"});
}

void SellCar(const std::string& carVIN)
{
    // The price is looked up by VIN, so it has to be read before the car is removed.
    Player().CoinsAmonut() += Player().GetCars().GetCarSellPrice(carVIN);
    Player().GetCars().RemoveCar(carVIN);
    Player().UpdateJobs(menu::JobsType::SellCars);
    Player().Save({"Cars", "Profile", "Jobs"});
}

core::Verdict BuildFromBlueprints(const BlueprintsCar::Data& entry)
{
    core::Profile& profile = Player().GetProfile();
    if (profile.GetNumberOfBlueprints(entry.blueprint) < entry.numberOfBlueprints) {
        return core::Verdict::Refuse("You don't have enough blueprints.");
    }
    // Also comes before the blueprints are spent, so a full garage costs the player nothing.
    if (core::Verdict room = RequireFreeSpot(); !room.allowed) return room;

    profile.ReduceNumberOfBlueprints(entry.blueprint, entry.numberOfBlueprints);
    AddAndEquip(entry.car->BuildCar(cars::OpponentsDesign::Get().GetDesign(entry.carName, true)));
    Player().Save({"Cars", "Profile"});
    return {};
}

core::Verdict PurchaseParking(const ParkingOffer& offer)
{
    core::Verdict funds = cars::Check::RequireCurrency(core::BuyType::Brask_Coins, offer.price);
    if (!funds.allowed) return funds;
    // The price goes along with the spots and the bonuses; nothing is subtracted in this function
    // itself.
    Player().AdParkingLots(offer.spots, offer.price, offer.bonusFuel, kBonusGasTickets);
    Player().Save({"Profile"});
    return {};
}

}  // namespace garage
