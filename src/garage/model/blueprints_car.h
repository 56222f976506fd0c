/*
 * Declares the list of blueprint cars, each entry holding the kind and number of blueprints that
 * its model costs.
 */
#pragma once

#include <vector>

#include "cars/model/types/car_name.h"
#include "core/model/drop_prize.h"

namespace cars {
struct CarDefinition;
}

namespace garage {

/// The models that are built from blueprints.
struct BlueprintsCar {
    struct Data {
        cars::CarName carName{};
        core::DropPrize blueprint{};
        int numberOfBlueprints = 0;
        // Not owned; `BuildFromBlueprints` builds the new car through it.
        const cars::CarDefinition* car = nullptr;
    };

    std::vector<Data> cars;

    static const BlueprintsCar& Get();
};

}  // namespace garage
