#pragma once

#include "cars/model/types/car_component_type.h"
#include "core/model/notice.h"

namespace cars {
struct BoughtCar;
}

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

// The three ways to restore a component. Each saves, and a refusal says why, for the screen to
// tell.

core::Verdict RepairForCoins(cars::BoughtCar& car, cars::CarComponentType component);
core::Verdict RepairWithTicket(cars::BoughtCar& car, cars::CarComponentType component);
/// The reward of an ad, which restores only a part of the condition.
void RepairAfterAd(cars::BoughtCar& car, cars::CarComponentType component);

}  // namespace garage
