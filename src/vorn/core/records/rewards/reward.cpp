/*
 * Decides whether a reward holds anything and merges two rewards into one, counting experience
 * only when its flag is set.
 */
#include "vorn/core/records/rewards/reward.h"

#include "vorn/core/records/common/saturating.h"

namespace vorn {
namespace {

int CountedExperience(const RewardObject& reward)
{
    return reward.AddExpirience ? reward.ExpirienceValue : 0;
}

void Append(std::vector<std::string>& ids, const std::vector<std::string>& more)
{
    ids.insert(ids.end(), more.begin(), more.end());
}

}  // namespace

bool RewardObject::IsEmpty() const
{
    // A currency entry with amount 0 still counts as a position, so such a reward is not empty.
    return GetPositionCount() == 0 && CountedExperience(*this) < 1;
}

int RewardObject::GetPositionCount() const
{
    return static_cast<int>(BundledItems.size() + Lootboxes.size() +
                            BundledVirtualCurrencies.size());
}

RewardObject RewardObject::MergeReward(const std::optional<RewardObject>& rewardToMerge) const
{
    // Works on a copy, so neither input changes.
    RewardObject merged = *this;
    if (!rewardToMerge) return merged;

    // Ids are appended without removing duplicates; an item in both rewards is listed twice.
    Append(merged.BundledItems, rewardToMerge->BundledItems);
    Append(merged.Lootboxes, rewardToMerge->Lootboxes);
    for (const auto& [code, amount] : rewardToMerge->BundledVirtualCurrencies) {
        std::uint32_t& total = merged.BundledVirtualCurrencies[code];
        total = SaturatingAdd(total, amount);
    }
    merged.AddExpirience = AddExpirience || rewardToMerge->AddExpirience;
    // A value whose flag is off adds nothing: 50 switched off merged with 20 switched on gives 20,
    // not 70.
    merged.ExpirienceValue =
        SaturatingAdd(CountedExperience(*this), CountedExperience(*rewardToMerge));
    return merged;
}

}  // namespace vorn
