/*
 * Sets up a new engine by turning each section's part table into a map of fitted stages, then
 * copying in the forced induction that the list holds for it.
 */
#include "cars/model/definition/stock_parts.h"

namespace cars {

BoughtPartMap StockParts(const PartTable& table)
{
    BoughtPartMap parts;
    for (const auto& [part, stages] : table) {
        parts[part] = IsChoice(part) ? BoughtParts{0, 0} : BoughtParts{};
    }
    return parts;
}

void FitStockEquipment(BoughtCarEngines& engine, const EnginePartTables& parts,
                       const std::vector<EngineSystem>& systems, CarComponentType systemInstall)
{
    for (const auto& [section, table] : parts) {
        engine.engineParts[section] = StockParts(table);
    }
    // Without a match neither field is touched, so the name isn't set without its record.
    if (const auto system = FindSystem(systems, systemInstall)) {
        engine.equippedEngineSystem = systemInstall;
        engine.engineSystem[systemInstall] = *system;
    }
}

}  // namespace cars
