/*
 * Holds the rules for paint and tuning options: what unlocking one costs, and whether a car has
 * the part to be painted. Prices follow from the car's bought value, apart from the fixed gearbox
 * price. The functions keep no state, and UnlockTune is the one that changes the car.
 */
#include "upgrades/model/customisation_rules.h"

#include <algorithm>

#include "base/log.h"
#include "cars/model/owned/bought_car.h"
#include "cars/model/values/calculator_percentage.h"
#include "upgrades/model/material_data.h"

namespace upgrades {
namespace {

constexpr int kDesignPercent = 5;
constexpr int kCoinsPerBraskCoin = 100;
constexpr int kDearestMaterialBraskCoins = 25;
constexpr float kGearboxTuneBraskCoins = 40;
constexpr float kSuspensionTunePercent = 40;
constexpr float kDifferentialTunePercent = 20;
constexpr float kNoGlass = -1;

int DesignShare(int boughtValue)
{
    // The product is taken in 64 bits, since a value of 500,000,000 times 5 would overflow an int.
    // The division drops the fraction: 30,019 gives 1500.
    return static_cast<int>(std::int64_t{boughtValue} * kDesignPercent / 100);
}

bool IsPainted(const cars::BoughtCar& car, const cars::CarDesignData& surface)
{
    // Only the first colour decides. A surface with no colour entries at all is logged as an error
    // and treated as unpainted.
    if (!surface.colors.empty()) return !surface.colors.front().empty();
    base::log::Error("Eroare pe wheels sau brakes pe masina: {}", base::EnumName(car.carName));
    return false;
}

}  // namespace

OptionPrice DesignUnlockPrice(int boughtValue)
{
    return {core::BuyType::Coins, static_cast<float>(DesignShare(boughtValue))};
}

OptionPrice BodyMaterialPrice(cars::MaterialType material, int boughtValue)
{
    const core::BuyType currency = MaterialData::Get().GetBuyType(material);
    if (currency == core::BuyType::Coins) return DesignUnlockPrice(boughtValue);
    // The coin price is converted at 100 to 1 and held between 1 and 25. A bought value of 20,000
    // gives 1000 / 100 = 10; 1,000 gives 0, raised to 1; 100,000 gives 50, cut to 25.
    const int amount =
        std::clamp(DesignShare(boughtValue) / kCoinsPerBraskCoin, 1, kDearestMaterialBraskCoins);
    return {currency, static_cast<float>(amount)};
}

OptionPrice TuneUnlockPrice(cars::CarComponentType type, int boughtValue)
{
    using enum cars::CarComponentType;
    if (type == Gearbox) return {core::BuyType::Brask_Coins, kGearboxTuneBraskCoins};
    const float percent = type == Suspension ? kSuspensionTunePercent : kDifferentialTunePercent;
    return {core::BuyType::Coins,
            cars::CalculatorPercentage::GetNewValue(static_cast<float>(boughtValue), percent)};
}

void UnlockTune(cars::BoughtCar& car, cars::CarComponentType type)
{
    using enum cars::CarComponentType;
    // The flags are only ever switched on, so a repeated call changes nothing and a type not named
    // here leaves the car as it was.
    car.unlockTuneGearbox |= type == Gearbox;
    car.unlockTuneSuspension |= type == Suspension;
    car.unlockTuneDifferential |= type == Drivetrain;
}

bool CanCarryDesign(const cars::BoughtCar& car, cars::DesignType type)
{
    const cars::CarDesign& design = car.carDesign;
    switch (type) {
        case cars::DesignType::Brakes:
        case cars::DesignType::Wheels:
            return IsPainted(car, *design.GetDesign(type));
        case cars::DesignType::GlassWindow:
            return design.windScreenValue != kNoGlass;
        case cars::DesignType::NOS:
            return car.GetEngineType() != cars::CarComponentType::ElectricEngine;
        case cars::DesignType::Trim:
            return !design.colorTrimOne.empty() || !design.colorTrimTwo.empty();
        default:
            return true;
    }
}

}  // namespace upgrades
