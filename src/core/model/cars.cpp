/*
 * Holds the longer methods of Cars: queries over one car or all of them, removal, and edits to the
 * points and paint of the equipped car. Car() and Design() lead to that car and throw if
 * equippedCar is no key of the map.
 */
#include "core/model/cars.h"

#include "cars/model/values/convert_car_class.h"
#include "core/model/fuel_type.h"

namespace core {
namespace {

void SetFirstColor(cars::CarDesignData& surface, const std::string& color)
{
    // front() needs an entry, so a surface without colours is first replaced by a gloss one.
    if (surface.colors.empty()) surface = cars::CarDesignData::Gloss(color);
    surface.colors.front() = color;
}

}  // namespace

cars::CarType Cars::GetStrongestCar() const
{
    cars::CarType strongest = cars::CarType::Class_I;
    float mostPower = 0;
    for (const auto& [vin, car] : cars) {
        // The strict comparison keeps the earlier car on a tie. With no cars, or none above zero
        // power, Class_I stands.
        if (const float power = car.GetPowerWithPowerCoefficient(); power > mostPower) {
            mostPower = power;
            strongest = car.carClass;
        }
    }
    return strongest;
}

FuellData Cars::GetFuellData(const std::string& carVIN) const
{
    const cars::BoughtCar& car = GetCar(carVIN);
    return {car.fuellAmount, car.fuellType, car.nextRefillDate};
}

bool Cars::CheckFuellForTimer(const std::string& carVIN) const
{
    const cars::BoughtCar& car = GetCar(carVIN);
    return car.fuellType == FuellType::Normal && car.fuellAmount < cars::kFullTank;
}

void Cars::RemoveCar(std::string carVIN)
{
    // carVIN is a copy, so it is still valid for the comparison below even if the caller passed
    // the map's own key, which this erases.
    cars.erase(carVIN);
    // After the last car is removed, equippedCar keeps its old VIN.
    if (equippedCar == carVIN && !cars.empty()) equippedCar = cars.front().first;
}

void Cars::UpdatePoints(int points, bool enginePoints)
{
    if (enginePoints) {
        Car().UpdateEnginePoints(points);
    } else {
        Car().points += points;
    }
}

CarSummary Cars::GetCarDataForTopbar() const
{
    const cars::BoughtCar& car = Car();
    return {.carName = car.carName,
            .carClass = cars::ConvertCarClass::ConvertPointsInClass(car.GetCarPoints()),
            .points = car.GetCarPoints(),
            .power = car.GetPowerWithPowerCoefficient(),
            .weight = car.GetWeight(),
            .fuellAmount = car.fuellAmount};
}

void Cars::ChangeBrakesColor(const std::string& color)
{
    SetFirstColor(Design().brake, color);
}

void Cars::ChangeWheelsColor(const std::string& color)
{
    SetFirstColor(Design().wheels, color);
}

void Cars::SetTrimColor(bool trimOne, const std::string& color)
{
    (trimOne ? Design().colorTrimOne : Design().colorTrimTwo) = color;
}

}  // namespace core
