/*
 * Changes the stored item counts: gas tickets by fuel type, and swap engines with one entry for
 * each type.
 */
#include "core/model/inventory.h"

#include <algorithm>

#include "core/model/fuel_type.h"

namespace core {

int& Inventory::GasTickets(FuellType fuel)
{
    // Indexed by FuellType, which runs Normal, Race, Premium: Race is 1 and leads to slot 2,
    // Premium is 2 and leads to slot 1.
    constexpr std::array kSlotOfFuel = {0, 2, 1};
    return gasTickets[kSlotOfFuel.at(base::Index(fuel))];
}

void Inventory::AdEngineData(cars::CarComponentType engine)
{
    const auto stored = std::ranges::find(engineDatas, engine, &PlayerEngineData::type);
    if (stored == engineDatas.end()) {
        engineDatas.push_back({engine, 1});
    } else {
        ++stored->amount;
    }
}

bool Inventory::TakeEngine(cars::CarComponentType engine)
{
    const auto stored = std::ranges::find(engineDatas, engine, &PlayerEngineData::type);
    if (stored == engineDatas.end()) return false;
    // Taking the last engine drops the entry, so AdEngineData later starts a new one at 1.
    if (--stored->amount < 1) engineDatas.erase(stored);
    return true;
}

}  // namespace core
