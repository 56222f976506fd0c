#pragma once

#include <map>
#include <vector>

#include "cars/model/owned/car_design.h"
#include "cars/model/types/car_name.h"

namespace cars {

/// The paint jobs that opponents and prize cars wear. Every model has at least one.
struct OpponentsDesign {
    std::map<CarName, std::vector<CarDesign>> opponetDesigns;

    static const OpponentsDesign& Get();

    /// The design that the model's picture shows when `first`, else any of its designs.
    const CarDesign& GetDesign(CarName carName, bool first) const;
    const CarDesign& GetDesign(CarName carName, int index) const;
};

}  // namespace cars
