/*
 * Turns a pass and the player's state into rows to draw, copying both once into shared objects so
 * that the rows can outlive this result.
 */
#include "vorn/core/records/battle_pass/results.h"

#include <memory>

namespace vorn {

std::vector<BattlePassLevelInfo> VornGetBattlePassFullInformationResult::GetLevelTreeDetailList()
    const
{
    // Without main levels there are no rows, even if extra levels exist.
    if (Instance.LevelTree.empty()) return {};

    const auto instance = std::make_shared<const BattlePassInstance>(Instance);
    const auto state = std::make_shared<const BattlePassUserInfo>(ProfileState);
    const int last = Instance.GetMaxLevelCount() - 1;
    std::vector<BattlePassLevelInfo> rows;
    for (BattlePassLevel& level : Instance.GetLevelTree()) {
        // The size is read before the row is added, so it equals the level's index.
        rows.emplace_back(instance, state, std::move(level), static_cast<int>(rows.size()), last);
    }
    return rows;
}

std::vector<BattlePassBankLevel> VornGetBattlePassFullInformationResult::GetBankLevelTree() const
{
    return Instance.GetBankLevels(ProfileState.PlayerLevel, ProfileState.BankAccess);
}

}  // namespace vorn
