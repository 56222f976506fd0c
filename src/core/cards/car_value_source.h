#pragma once

#include <string>
#include <vector>

#include "cars/model/values/get_car_values.h"

namespace core {

/// The component of a scene that knows the car on show. The data sheet finds it by itself.
class CarValueSource {
public:
    virtual cars::DisplayedValue GetValue(cars::ValueType valueType) const = 0;
    /// A timed run or a count of races; two empty texts when the car has none.
    virtual cars::LabelledText GetCarPerformance(cars::ValueType valueType) const = 0;
    /// A line for each gear: its name, ":" and its top speed.
    virtual std::vector<std::string> GearboxTopSpeedGear() const = 0;

protected:
    ~CarValueSource() = default;
};

}  // namespace core
