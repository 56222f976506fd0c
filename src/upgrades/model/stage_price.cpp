/*
 * Adds up the stages still to be bought into a price in two currencies, and separately takes the
 * player's reductions off a price. PriceOfStage knows nothing of the player, so its result is the
 * price before reductions.
 */
#include "upgrades/model/stage_price.h"

#include <algorithm>

#include "base/rounding.h"
#include "cars/model/values/calculator_percentage.h"
#include "core/model/team_names.h"

namespace upgrades {
namespace {

constexpr int kCoinsPerBraskCoin = 200;
constexpr int kMostBraskCoinsPerStage = 35;
constexpr float kReductionPercent = 5;

bool IsPremiumStage(int stage)
{
    return stage == 2 || stage == 3;
}

StagePrice Reduced(StagePrice price)
{
    return {cars::CalculatorPercentage::Reduced(price.coinsPrice, kReductionPercent),
            cars::CalculatorPercentage::Reduced(price.braskCoinsPrice, kReductionPercent)};
}

}  // namespace

StagePrice PriceOfStage(const std::vector<cars::PartStageData>& stages, int stageBought, int stage)
{
    StagePrice total;
    // Starts above the stage already bought, so a stage at or below it costs nothing.
    for (int next = stageBought + 1; next <= stage; ++next) {
        const float price = stages.at(next).price;
        if (IsPremiumStage(next)) {
            // Whole division drops the rest: 5100 gives 25, 150 gives 0 and is raised to 1, and
            // 9000 gives 45 and is held at 35.
            total.braskCoinsPrice += static_cast<float>(std::clamp(
                base::TruncateToInt(price) / kCoinsPerBraskCoin, 1, kMostBraskCoinsPerStage));
        } else {
            total.coinsPrice += price;
        }
    }
    return total;
}

StagePrice WithReductions(StagePrice price, core::PlayerTeamNames team, bool isVip)
{
    if (team == core::PlayerTeamNames::RedlineRebels) price = Reduced(price);
    // The reductions compound: 1000 becomes 950 for the team, and 902.5 with VIP as well.
    return isVip ? Reduced(price) : price;
}

}  // namespace upgrades
