#pragma once

#include <vector>

#include "modes/model/opponents/generic_opponent_values.h"

namespace modes {

/// The opponents of the ladder, the race series and the tournament, slowest first.
struct LadderOpponents {
    /// Each class, I to X, has a band of this many.
    static constexpr int kBandSize = 25;

    std::vector<GenericOpponentValues> values;

    static const LadderOpponents& Get();

    cars::CarName GetLastOpponentCarName() const { return values.back().carName; }
};

}  // namespace modes
