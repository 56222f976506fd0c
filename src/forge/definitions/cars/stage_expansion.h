#pragma once

#include "forge/definitions/cars/car_tables.h"

namespace forge {

/// Scales the stage tables to one car or swap engine.
struct StageExpansion {
    const CarTables& tables;
    const cars::BoughtCar& stock;  ///< Gives the figures that the steps are shares of.
    Fuel fuel;
    float price;  ///< That the stages' prices are shares of.

    cars::PartTable Parts(cars::CarComponentType component) const;
    cars::EnginePartTables EngineParts() const;
};

/// A value once the first `stages` stages of all the parts are fitted.
float ValueAfterStages(float stock, cars::ValueType type, const cars::PartTable& parts, int stages);

}  // namespace forge
