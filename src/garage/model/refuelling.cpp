#include "garage/model/refuelling.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/rounding.h"
#include "cars/model/bought_car.h"
#include "core/model/stored_time.h"

namespace garage {

namespace {

constexpr int kUsualPeriodSeconds = 600;
constexpr int kNeonNightsPeriodSeconds = 510;

/// By `FuellType`.
constexpr std::array<FuelOffer, 3> kOffers{{
    {core::BuyType::Coins, 500, menu::JobsType::RefillCarNormal},
    {core::BuyType::Brask_Coins, 5, menu::JobsType::RefillCarRace},
    {core::BuyType::Brask_Coins, 10, menu::JobsType::RefillCarPremium},
}};

double Schedule(cars::BoughtCar& car, double seconds)
{
    car.nextRefillDate = core::TicksFromNow(base::FromSeconds(seconds));
    return seconds;
}

}  // namespace

const FuelOffer& FuelOffer::Of(core::FuellType fuel)
{
    return kOffers.at(base::Index(fuel));
}

int RefillPeriod(core::PlayerTeamNames team)
{
    return team == core::PlayerTeamNames::NeonNights ? kNeonNightsPeriodSeconds
                                                     : kUsualPeriodSeconds;
}

double CatchUpFuel(cars::BoughtCar& car, int period)
{
    if (car.fuellType != core::FuellType::Normal || car.fuellAmount >= cars::kFullTank) return 0;
    if (car.nextRefillDate.empty()) return Schedule(car, period);

    const double remaining = core::SecondsUntil(car.nextRefillDate);
    if (remaining > 0) return remaining;

    const double overdue = -remaining;
    const bool longAway = overdue > period;
    const int steps = longAway ? base::TruncateToInt(overdue) / period : 1;
    car.ChangeFuellAmount(std::min(steps * kFuelPerPeriod, cars::kFullTank), false);
    if (car.fuellAmount >= cars::kFullTank) return 0;
    return Schedule(car, longAway ? period - std::fmod(overdue, period) : period);
}

}  // namespace garage
