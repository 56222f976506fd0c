#pragma once

#include <string>
#include <vector>

#include "cars/model/checks/check_condition.h"
#include "modes/model/opponents/generic_opponent_values.h"

namespace modes {

/// A special event: ten opponents for cars within a range of points.
struct SpecialEvents {
    std::string eventName;
    bool withDelay = false;
    int delayDuration = 0;  ///< From the draw to the opening (s).
    int eventDuration = 0;  ///< Seconds.
    int minPoints = 0;
    int maxPoints = 0;
    std::vector<GenericOpponentValues> firstEightOpponents;  ///< Seven, despite the name.
    std::vector<GenericOpponentValues> lastOpponents;        ///< The three whose cars can be won.

    const GenericOpponentValues& GetOpponent(int index, bool last) const
    {
        return (last ? lastOpponents : firstEightOpponents).at(index);
    }
    cars::PointRange GetRange() const { return {minPoints, maxPoints}; }
};

}  // namespace modes
