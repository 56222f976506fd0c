#pragma once

#include <map>
#include <string>
#include <vector>

#include "cars/model/types/car_component_type.h"
#include "cars/model/types/value_type.h"

namespace cars {

/// Which values the car data sheet lists for each of its categories, and their icons.
struct CarDataToDisplay {
    static const CarDataToDisplay& Load();

    /// Outside the garage (`changeCar` false), Performance has only its timed runs. A category that
    /// is not listed has no values, and logs an error.
    std::vector<ValueType> GetValueTypes(CarComponentType componentType, bool changeCar) const;
    const std::string& GetSpirte(ValueType valueType) const;

    std::map<CarComponentType, std::vector<ValueType>> dataToDisplay;
    std::map<ValueType, std::string> dataToDisplaySprite;
};

}  // namespace cars
