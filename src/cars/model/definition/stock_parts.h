#pragma once

#include <vector>

#include "cars/model/definition/part_stage_data.h"
#include "cars/model/owned/bought_car_engines.h"

namespace cars {

/// Every part of a table as it leaves the factory: at no stage, or at stage 0 for a choice.
BoughtPartMap StockParts(const PartTable& table);

/// Gives a new engine its stock parts and the forced induction (or None) that it comes with.
void FitStockEquipment(BoughtCarEngines& engine, const EnginePartTables& parts,
                       const std::vector<EngineSystem>& systems, CarComponentType systemInstall);

}  // namespace cars
