/*
 * Computes level progress and extends a level state into an add-experience result.
 */
#include "vorn/core/records/profile/level.h"

#include <algorithm>

namespace vorn {

float LevelInfo::GetProgress() const
{
    // Widened to double before subtracting, so the difference cannot overflow int.
    const double length = static_cast<double>(NextLevelExp) - PrevLevelExp;
    // Avoids dividing by zero; an all-zero record yields 0.
    if (length == 0) return ReachMaxLevel() ? 1 : 0;
    const double gained = static_cast<double>(CurrentExp) - PrevLevelExp;
    // With bounds 100 and 300, 150 experience gives 50 / 200 = 0.25.
    return static_cast<float>(std::clamp(gained / length, 0.0, 1.0));
}

FunctionAddExpirienceResult LevelInfo::ToAddExpResult(
    bool reachNewLevel, std::optional<GrantRewardResult> newLevelReward) const
{
    return {*this, reachNewLevel, std::move(newLevelReward)};
}

}  // namespace vorn
