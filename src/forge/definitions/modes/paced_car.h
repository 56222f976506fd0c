#pragma once

#include <optional>
#include <string>

#include "core/model/race_options.h"
#include "modes/model/opponents/generic_opponent_values.h"

namespace forge {

/// An opponent as the tables describe one.
struct OpponentPlan {
    std::string name;
    cars::CarName model{};
    float pace = 0;                          ///< See modes/model/opponents/pace.h.
    std::optional<core::RaceLength> length;  ///< Where the pace holds; none for the mean of all.
    int design = 0;                          ///< Counts round the model's designs.
};

/// The opponent's car gets the fewest upgrades that reach the pace, and then loses just enough
/// power to run it exactly. A model that cannot reach it gets every upgrade.
modes::GenericOpponentValues PrepareOpponent(const OpponentPlan& plan);

}  // namespace forge
