#include "online/model/held_stake.h"

#include <algorithm>

#include "cars/model/owned/bought_car.h"

namespace online {
namespace {

/// Calls `visit` with each part that a race wears and the field that keeps it here.
template <class Car, class Visit>
void ForEachWornPart(Car& car, Visit visit)
{
    visit(car.GetEngine(), &CarBeforeRace::engine);
    visit(car.gearbox, &CarBeforeRace::gearbox);
    visit(car.tires, &CarBeforeRace::tires);
}

}  // namespace

CarBeforeRace CarBeforeRace::Of(const cars::BoughtCar& car)
{
    CarBeforeRace before{.VIN = car.VIN, .fuellAmount = car.fuellAmount};
    ForEachWornPart(
        car, [&](const auto& part, float CarBeforeRace::*field) { before.*field = part.damage; });
    return before;
}

void CarBeforeRace::RestoreTo(cars::BoughtCar& car) const
{
    car.fuellAmount = fuellAmount;
    ForEachWornPart(car, [this](auto& part, float CarBeforeRace::*field) {
        part.damage = std::min(this->*field, part.durability);
    });
}

}  // namespace online
