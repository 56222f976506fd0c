#pragma once

#include <map>
#include <string>

#include "cars/model/types/car_type.h"

namespace garage {

/// A line about each of the dealer's categories.
struct CarsDescription {
    std::map<cars::CarType, std::string> descriptions;

    static const CarsDescription& Get();

    /// Logs an error and returns an empty text for a category without one.
    std::string GetDescription(cars::CarType type) const;
};

}  // namespace garage
