#pragma once

#include <cstdint>

#include "core/model/currency.h"
#include "core/model/notice.h"
#include "menu/model/jobs_type.h"

namespace cars {
struct BoughtCar;
}

namespace core {
enum class FuellType : std::int32_t;
enum class PlayerTeamNames : std::int32_t;
}  // namespace core

namespace garage {

/// Per cent of the tank.
inline constexpr int kFuelPerPeriod = 10;
inline constexpr int kFuelPerAd = 25;

/// What a full tank of one fuel costs a player who has no ticket for it.
struct FuelOffer {
    core::BuyType currency{};
    float price = 0;
    menu::JobsType quest{};

    static const FuelOffer& Of(core::FuellType fuel);
};

/// The time that normal fuel takes to rise by one step (s).
int RefillPeriod(core::PlayerTeamNames team);

/// Adds the steps that have come due and sets the date of the next. Returns the seconds until
/// then, or 0 for a tank that is full or holds a fuel that does not fill by itself.
double CatchUpFuel(cars::BoughtCar& car, int period);

/// In the offer's currency; 0 for a player who has a ticket.
float RefuelPrice(core::FuellType fuel);
/// Fills the tank for a ticket or else for the price, and saves. A refusal says why, for the
/// screen to tell.
core::Verdict Refuel(cars::BoughtCar& car, core::FuellType fuel);

/// The reward of an ad: some normal fuel, in place of whatever fuel the tank holds. Saves.
void RefuelAfterAd(cars::BoughtCar& car);

}  // namespace garage
