#pragma once

#include "cars/model/definition/engine_overview.h"
#include "cars/model/definition/engine_swap.h"
#include "forge/definitions/cars/car_tables.h"

namespace forge {

cars::CarComponentType EngineTypeOf(Fuel fuel);

/// The values that follow from an engine's figures, whether it is a car's own or a swap.
struct EngineValues {
    EngineValues(const EngineFigures& figures, const CarTables& tables);

    float power;  ///< kW, without the stock induction's gain.
    float inertia;
    float durability;
};

cars::EngineSwap ExpandEngine(cars::CarComponentType code, const CarTables& tables);
cars::EngineOverview MakeEngineOverview(const CarTables& tables);

}  // namespace forge
