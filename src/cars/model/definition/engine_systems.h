#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "base/record.h"
#include "cars/model/types/car_component_type.h"

namespace cars {

/// A turbo, supercharger or procharger.
struct EngineSystem {
    float powerGain = 0;    ///< Multiplies the engine's power at full boost.
    float spoolUpTime = 0;  ///< ms; 0 is instant.
    bool hasWastegate = false;
    CarComponentType type{};

    RECORD_FIELDS(powerGain, spoolUpTime, hasWastegate, type)
};

/// A nitrous, methanol or overcharge system.
struct EngineNitro {
    float capacity = 0;          ///< Litres.
    float charge = 0;            ///< Litres at the start of a race.
    float flow = 0;              ///< Litres a second.
    float powerCoefficient = 0;  ///< Multiplies the engine's power while it flows.
    CarComponentType type{};

    RECORD_FIELDS(capacity, charge, flow, powerCoefficient, type)
};

/// A copy of the first forced-induction or nitro system of that type.
template <class System>
std::optional<System> FindSystem(const std::vector<System>& systems, CarComponentType type)
{
    const auto found = std::ranges::find(systems, type, &System::type);
    return found == systems.end() ? std::nullopt : std::optional(*found);
}

}  // namespace cars
