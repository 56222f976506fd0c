#pragma once

#include <string>

#include "cars/model/owned/bought_car.h"
#include "core/model/fuel_type.h"
#include "core/model/notice.h"
#include "garage/model/blueprints_car.h"

// How cars come into the garage and leave it, and how it grows. Each of these saves.

namespace garage {

/// Pays `price` in the model's currency and equips the car. The caller has checked the balance and
/// the room. The tutorial's gift counts for no quest.
void PurchaseCar(cars::BoughtCar car, float price);

/// The car must not be the player's last.
void SellCar(const std::string& carVIN);

/// Spends the blueprints and equips the car. A refusal says why, for the screen to tell.
core::Verdict BuildFromBlueprints(const BlueprintsCar::Data& entry);

/// One of the two larger garages, each of which comes with fuel tickets.
struct ParkingOffer {
    int spots = 0;
    float price = 0;  ///< Duzir Eridi.
    core::FuellType bonusFuel{};
};

inline constexpr ParkingOffer kMediumParking{5, 40, core::FuellType::Normal};
inline constexpr ParkingOffer kBigParking{7, 100, core::FuellType::Premium};

/// A refusal says why, for the screen to tell.
core::Verdict PurchaseParking(const ParkingOffer& offer);

}  // namespace garage
