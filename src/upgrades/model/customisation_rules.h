#pragma once

#include "cars/model/owned/car_design.h"
#include "cars/model/types/car_component_type.h"
#include "core/model/currency.h"

namespace cars {
struct BoughtCar;
}

namespace upgrades {

/// What a paint or tuning option costs. `boughtValue` below is what the car was bought for.
struct OptionPrice {
    core::BuyType currency = core::BuyType::Coins;
    float amount = 0;

    bool InCoins() const { return currency == core::BuyType::Coins; }
    bool operator==(const OptionPrice&) const = default;
};

OptionPrice DesignUnlockPrice(int boughtValue);
OptionPrice BodyMaterialPrice(cars::MaterialType material, int boughtValue);
/// For `Gearbox`, `Suspension` or `Drivetrain`.
OptionPrice TuneUnlockPrice(cars::CarComponentType type, int boughtValue);
/// Opens that kind of tuning on the car for good; nothing is charged or saved.
void UnlockTune(cars::BoughtCar& car, cars::CarComponentType type);

/// Whether the car has the part that a design category paints.
bool CanCarryDesign(const cars::BoughtCar& car, cars::DesignType type);

}  // namespace upgrades
