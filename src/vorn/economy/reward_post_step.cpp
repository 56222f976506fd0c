#include "vorn/economy/reward_post_step.h"

#include "vorn/core/inventory_conversion.h"
#include "vorn/economy/currency/currency_module.h"
#include "vorn/economy/inventory/inventory_module.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {

void RunRewardPostStep(const std::string& profileID, const std::optional<GrantRewardResult>& reward,
                       const base::Event<const GrantRewardResult&>& onReward,
                       RewardEventOrder order)
{
    if (!reward || !VornModule::Get<VornProfileModule>().IsOwn(profileID)) return;

    if (reward->GrantedCurrencies) {
        VornModule::Get<VornCurrencyModule>().ChangeRequest(*reward->GrantedCurrencies);
    }
    if (order == RewardEventOrder::BeforeItems) onReward(*reward);
    VornModule::Get<VornInventoryModule>().AddRequest(
        BackendUtils::ToVornInventoryItems(reward->GrantedInstances));
    if (order == RewardEventOrder::AfterItems) onReward(*reward);
}

}  // namespace vorn
