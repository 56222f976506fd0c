#pragma once

#include <array>
#include <cstdint>

#include "base/enum_names.h"
#include "base/record.h"

namespace core {
enum class RaceLength : std::int32_t;
}  // namespace core

namespace modes {

/// The ladder races won at each length.
struct LadderData {
    std::array<int, 4> raceCounter{};

    void IncrementRace(core::RaceLength length) { ++raceCounter.at(base::Index(length)); }
    int GetRaceCounter(core::RaceLength length) const
    {
        return raceCounter.at(base::Index(length));
    }

    RECORD_FIELDS(raceCounter)
};

}  // namespace modes
