/*
 * Turns an owned car into the texts that race cards print. The class letter and the points text
 * come from one reading of the car's points, so they agree with each other.
 */
#include "race/model/car_figures.h"

#include "base/number_format.h"
#include "cars/model/owned/bought_car.h"
#include "cars/model/values/convert_car_class.h"
#include "cars/model/values/get_car_values.h"

namespace race {

CarFigures CarFigures::Of(const cars::BoughtCar& car)
{
    using cars::ConvertCarClass;
    const int points = car.GetCarPoints();
    // The values follow the order of the fields in CarFigures, and as three of the four are plain
    // strings beside another, a swap would still compile.
    return {std::string(cars::ConvertCarName::Convert(car.carName)),
            ConvertCarClass::ConvertWithoutClass(ConvertCarClass::ConvertPointsInClass(points)),
            std::to_string(points),
            base::FormatGeneral(cars::GetCarValues::CaluclatePowerPerTone(
                car.GetPowerWithPowerCoefficient(), car.GetWeight()))};
}

}  // namespace race
