/*
 * Works out torques, rounded numbers and gear-set names; 100 kW at 5000 rpm, for example, gives
 * 191 N m.
 */
#include "cars/model/values/car_value.h"

#include <cmath>

namespace cars {

float RoundToHundredths(float number)
{
    return std::nearbyint(number * 100) / 100;
}

float TorqueOf(float power, float rpm)
{
    return RoundToHundredths(power * 9.55f * 1000 / rpm);
}

std::string GearboxName(int forwardGears)
{
    return std::to_string(forwardGears) + " Speed Gearbox";
}

}  // namespace cars
