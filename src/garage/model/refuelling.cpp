/*
 * Refills fuel in three ways: by itself over time, for a ticket or a price, and as the reward of
 * an ad. Only normal fuel rises with time, and `nextRefillDate` on the car carries that schedule
 * from one `CatchUpFuel` call to the next. `CatchUpFuel` does not save, whereas the other two
 * refills do.
 */
#include "garage/model/refuelling.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/rounding.h"
#include "cars/model/checks/check.h"
#include "cars/model/owned/bought_car.h"
#include "core/model/fuel_type.h"
#include "core/model/stored_time.h"
#include "core/model/team_names.h"
#include "core/player/player_manager.h"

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

// Returns the same seconds it was given, so `CatchUpFuel` can set the date and report the wait in
// one step.
double Schedule(cars::BoughtCar& car, double seconds)
{
    car.nextRefillDate = core::TicksFromNow(base::FromSeconds(seconds));
    return seconds;
}

}  // namespace

const FuelOffer& FuelOffer::Of(core::FuellType fuel)
{
    // The offers must stay in the order of `FuellType`; an index outside the table throws.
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
    // Without a date there is nothing to catch up on, so the first period starts now and no fuel
    // is added.
    if (car.nextRefillDate.empty()) return Schedule(car, period);

    const double remaining = core::SecondsUntil(car.nextRefillDate);
    if (remaining > 0) return remaining;

    const double overdue = -remaining;
    const bool longAway = overdue > period;
    const int steps = longAway ? base::TruncateToInt(overdue) / period : 1;
    // Capped at one full tank, however long the player was away.
    car.ChangeFuellAmount(std::min(steps * kFuelPerPeriod, cars::kFullTank), false);
    if (car.fuellAmount >= cars::kFullTank) return 0;
    // After a long absence the schedule keeps its rhythm. With a period of 600 s and a date 1500 s
    // overdue, 300 s of the current period have passed, so the next step is 300 s away. A date
    // that is overdue by no more than one period starts a full new one.
    return Schedule(car, longAway ? period - std::fmod(overdue, period) : period);
}

float RefuelPrice(core::FuellType fuel)
{
    const bool withTicket = core::Player().GetProfile().inventory.GasTickets(fuel) > 0;
    return withTicket ? 0 : FuelOffer::Of(fuel).price;
}

core::Verdict Refuel(cars::BoughtCar& car, core::FuellType fuel)
{
    const FuelOffer& offer = FuelOffer::Of(fuel);
    core::Profile& profile = core::Player().GetProfile();
    // A price of 0 stands for a ticket, which holds only while every entry in `kOffers` costs more
    // than 0. The funds are checked before the car or the balance changes.
    if (const float price = RefuelPrice(fuel); price > 0) {
        core::Verdict funds = cars::Check::RequireCurrency(offer.currency, price);
        if (!funds.allowed) return funds;
        profile.Balance(offer.currency) -= price;
    } else {
        --profile.inventory.GasTickets(fuel);
    }
    car.fuellType = fuel;
    car.ChangeFuellAmount(cars::kFullTank, false);
    // Counts for the quest whether a ticket or money paid for the fuel.
    core::Player().UpdateJobs(offer.quest);
    core::Player().Save({"Cars", "Profile", "Jobs"});
    return {};
}

void RefuelAfterAd(cars::BoughtCar& car)
{
    // The date that is left over from before a better fuel must not count as time spent refilling.
    if (car.fuellType != core::FuellType::Normal) car.nextRefillDate.clear();
    // Must follow the check above, which needs the fuel that was in the tank before.
    car.fuellType = core::FuellType::Normal;
    car.ChangeFuellAmount(kFuelPerAd, false);
    core::Player().UpdateJobs(menu::JobsType::WatchAd);
    core::Player().Save({"Cars", "Jobs"});
}

}  // namespace garage
