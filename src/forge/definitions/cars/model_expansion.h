#pragma once

#include "cars/model/definition/car_overview.h"
#include "forge/definitions/cars/reference_times.h"

namespace forge {

/// A model's mechanical values alone, which is all that it takes to time it: no points, price,
/// reference times or stages.
cars::CarDefinition ExpandStockCar(const CarRow& row, const CarTables& tables);

/// The whole definition of a model, whose points, class and price follow from its stock times.
cars::CarDefinition ExpandModel(const CarRow& row, const cars::PerformanceMap& times,
                                const CarTables& tables);

cars::CarOverview MakeCatalogue(const CarTables& tables, const ReferenceTimes& times);

}  // namespace forge
