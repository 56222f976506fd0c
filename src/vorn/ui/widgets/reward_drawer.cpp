/*
 * Draws a reward through one running position that goes over items, loot boxes and currencies in
 * turn. Each position takes an icon from the pool, which grows only when a reward needs more icons
 * than any before it.
 */
#include "vorn/ui/widgets/reward_drawer.h"

#include <string>

#include "vorn/core/config/window_templates.h"
#include "vorn/core/records/rewards/reward.h"
#include "vorn/economy/items/items_module.h"
#include "vorn/ui/widgets/simple_icon.h"

namespace vorn {

REGISTER_COMPONENT(RewardDrawer);

void RewardDrawer::Init()
{
    Templates = &VornScriptable::Get<CommonTemplates>();
    Items = &VornModule::Get<VornItemsModule>();
}

engine::Template RewardDrawer::RewardTemplate() const
{
    return rewardTemplate ? rewardTemplate : engine::Template::Load(Templates->SimpleIcon);
}

void RewardDrawer::Clear()
{
    for (const auto& icon : pool)
        icon->Self().SetActive(false);
}

engine::Ref<SimpleIcon> RewardDrawer::IconAt(int position)
{
    // Display asks for positions in order from 0, so the pool is at most one icon short and a
    // single push is enough.
    if (position >= std::ssize(pool))
        pool.push_back(RewardTemplate().Instantiate<SimpleIcon>(bundleRoot));
    const engine::Ref<SimpleIcon>& icon = pool[position];
    icon->Self().SetActive(true);
    icon->Self().SetSiblingIndex(position);
    return icon;
}

void RewardDrawer::Display(const RewardObject& reward)
{
    // Hides the leftovers of a longer reward: after five icons, a reward of two leaves positions 2
    // to 4 hidden.
    Clear();
    int position = 0;
    const auto drawItem = [&](const std::string& id) {
        const auto icon = IconAt(position++);
        icon->DrawItem(id);
        const auto entry = Items->GetFromCache(id);
        const auto* item = dynamic_cast<const VornItem*>(entry.get());
        // An id missing from the cache, or an entry that is no VornItem or of another type, counts
        // as 0 and shows no number.
        const int count = item && item->Type == ItemType::ITEMS ? item->UsageCount : 0;
        if (count > 0) return icon->DrawValue(std::to_string(count));
        // A reused icon may still show the number of an earlier reward.
        icon->HideValue();
    };
    for (const std::string& id : reward.BundledItems)
        drawItem(id);
    for (const std::string& id : reward.Lootboxes)
        drawItem(id);
    for (const auto& [code, amount] : reward.BundledVirtualCurrencies) {
        const auto icon = IconAt(position++);
        icon->DrawCurrency(code);
        icon->DrawValue(std::to_string(amount));
    }
}

}  // namespace vorn
