/*
 * Tests the equipped car and the garage against what a race asks for, and returns verdicts. The
 * checks work out a condition and a message and pass them to Require, which alone builds the
 * verdict. Those for fuel and damage add an event as the remedy.
 */
#include "cars/model/checks/check_condition.h"

#include <algorithm>
#include <array>

#include "core/model/cars.h"
#include "core/player/player_manager.h"

namespace cars {
namespace {

/// Per cent of the tank.
constexpr int kFuelForRace = 10;
// The refusal in CheckFuellChampions spells this number out, so the two must change together.
constexpr int kFuelForChampionship = 30;

constexpr std::array kBossCars{CarName::FO_GT500SB, CarName::F_500NB,    CarName::N_S13B,
                               CarName::BE_M3E30B,  CarName::BE_M3E30BS, CarName::BE_M3E92B,
                               CarName::T_GR86B,    CarName::D_ChargerB};

const BoughtCar& EquippedCar()
{
    return core::Player().GetCars().GetCurrentCar();
}

// A null remedy means that the refusal offers no way to put things right. The refusal text is
// built by the caller even when the condition holds.
core::Verdict Require(bool holds, std::string refusal, base::Event<>* remedy = nullptr)
{
    if (holds) return core::Verdict::Allow();
    return core::Verdict::Refuse(std::move(refusal), remedy);
}

}  // namespace

core::Verdict CheckCondition::CheckFuell()
{
    return Require(EquippedCar().fuellAmount >= kFuelForRace, "You need to refill your car.",
                   &refillNeeded);
}

core::Verdict CheckCondition::CheckFuellChampions()
{
    return Require(EquippedCar().fuellAmount >= kFuelForChampionship,
                   "You need a minimum of 30% of fuel to participate.", &refillNeeded);
}

core::Verdict CheckCondition::CheckCarDamage()
{
    // The car's own CheckCarDamage answers true when the car is fit to race, not when it is
    // damaged.
    return Require(EquippedCar().CheckCarDamage(), "You need to repair your car!", &repairNeeded);
}

core::Verdict CheckCondition::CheckParkingForSpecialEvents(int necesarySpots)
{
    // With 10 spots and 8 cars 2 are free, so a need for 2 passes and one for 3 is refused.
    const int freeSpots = core::Player().GetProfile().garageSpot - core::Player().GetCars().Count();
    return Require(
        freeSpots >= necesarySpots,
        fmt::format("You need a minimum of {} free spots in your garage!", necesarySpots));
}

core::Verdict CheckCondition::CheckSpecialEventsCondition(PointRange range)
{
    const int points = EquippedCar().GetCarPoints();
    return Require(points >= range.min && points <= range.max,
                   fmt::format("You need a car that is between {}-{} points in order to race here!",
                               range.min, range.max));
}

bool CheckCondition::CheckBossCar(CarName carName)
{
    return std::ranges::count(kBossCars, carName) > 0;
}

}  // namespace cars
