#pragma once

#include "cars/model/owned/bought_car.h"

// The chores between two races.

namespace bench {

cars::BoughtCar& EquippedCar();

/// Takes all that is due: the daily reward, the day's free prizes, quests, the series' prizes, loot
/// boxes and deliveries.
void ClaimRewards();

/// Repairs what is worn, for an ad if there is no money, and refuels unless that would take much of
/// the balance. False if the tank has to fill by itself first.
bool ReadyTheCar();

}  // namespace bench
