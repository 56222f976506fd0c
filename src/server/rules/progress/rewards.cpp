/*
 * Hands out rewards: DeliverReward chooses between granting at once and the player's inbox, and
 * GrantReward gives the items, currencies and experience. Experience goes through AddExperience,
 * which pays for passed levels by calling DeliverReward again, so the two can nest.
 */
#include "server/rules/progress/rewards.h"

#include "server/rules/common/ids.h"
#include "server/rules/economy/grants.h"
#include "server/rules/progress/levels.h"
#include "server/rules/social/inbox.h"

namespace server {

vorn::GrantRewardResult GrantReward(const Call& call, const std::string& ownerID,
                                    const vorn::RewardObject& reward)
{
    Grant grant(call, ownerID);
    grant.AddItems(reward.BundledItems);
    grant.AddItems(reward.Lootboxes);
    grant.AddCurrencies(reward.BundledVirtualCurrencies);
    if (reward.AddExpirience && reward.ExpirienceValue > 0) {
        const auto levels = AddExperience(call, ownerID, reward.ExpirienceValue);
        // By now AddExperience has already delivered what the passed levels bring.
        if (levels.NewLevelReward) grant.Include(*levels.NewLevelReward);
    }
    return {reward, grant.Instances(), grant.Currencies()};
}

std::optional<vorn::GrantRewardResult> DeliverReward(
    const Call& call, const std::string& ownerID, const std::optional<vorn::RewardObject>& reward,
    const std::optional<vorn::RewardDelivery>& delivery)
{
    if (!reward || reward->IsEmpty()) return std::nullopt;
    const bool waits =
        delivery && delivery->DeliveryType == vorn::RewardDeliveryType::SEND_TO_INBOX;
    // A clan gets its reward at once, even where the table asks for the inbox.
    if (!waits || IsClanID(ownerID)) return GrantReward(call, ownerID, *reward);
    Notify(call, ownerID, vorn::VornNotification::FromRewardDelivery(*delivery, *reward));
    return std::nullopt;
}

}  // namespace server
