#pragma once

#include "cars/model/car_component_type.h"

namespace garage {

/// What it takes to restore one of the components that wear. The damage does not change the price.
struct RepairTerms {
    float percentage = 0;  ///< Of the car's bought value.
    float adValue = 0;     ///< The condition that an ad gives back.

    static constexpr RepairTerms Of(cars::CarComponentType component)
    {
        return component == cars::CarComponentType::Engine ? RepairTerms{1.5f, 100}
                                                           : RepairTerms{0.5f, 40};
    }

    /// In Zeda Rezaz.
    constexpr int Price(int boughtValue) const
    {
        return static_cast<int>(static_cast<double>(boughtValue) * percentage / 100);
    }
};

}  // namespace garage
