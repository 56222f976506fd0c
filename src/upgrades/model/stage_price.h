#pragma once

#include <cstdint>
#include <vector>

#include "cars/model/definition/part_stage_data.h"

namespace core {
enum class PlayerTeamNames : std::int32_t;
}  // namespace core

namespace upgrades {

/// What a purchase in the shop costs. Prices keep their fractions; only their texts are rounded.
struct StagePrice {
    float coinsPrice = 0;       ///< Zeda Rezaz.
    float braskCoinsPrice = 0;  ///< Duzir Eridi.

    bool operator==(const StagePrice&) const = default;
};

/// The price of a stage together with those below it that are not owned yet.
StagePrice PriceOfStage(const std::vector<cars::PartStageData>& stages, int stageBought, int stage);

/// The price after the reductions for the Redline Rebels and for VIPs.
StagePrice WithReductions(StagePrice price, core::PlayerTeamNames team, bool isVip);

}  // namespace upgrades
