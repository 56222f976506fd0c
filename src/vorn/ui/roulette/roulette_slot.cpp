/*
 * Draws one roulette prize into a reusable strip slot and works out the short figure shown with
 * it; the highlight is switched apart from the drawing.
 */
#include "vorn/ui/roulette/roulette_slot.h"

#include <fmt/format.h>

#include "base/number_format.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/ui/widgets/simple_icon.h"

namespace vorn {

REGISTER_COMPONENT(RouletteSlot);

std::string PrizeAmount(const RoulettePosition& position)
{
    if (!position.Reward) return {};
    const RewardObject& reward = *position.Reward;
    // Items and boxes count together: two items and a box without currency give "x3", while one
    // item alone, or items mixed with currency, give no figure.
    const std::size_t things = reward.BundledItems.size() + reward.Lootboxes.size();
    if (things == 0 && reward.BundledVirtualCurrencies.size() == 1)
        return base::FormatGrouped(reward.BundledVirtualCurrencies.begin()->second);
    if (things > 1 && reward.BundledVirtualCurrencies.empty()) return fmt::format("x{}", things);
    return {};
}

void RouletteSlot::Display(const RoulettePosition& position)
{
    Position = position;
    const std::string sprite = AvatarUtils::GetSprite(position);
    icon.SetSprite(sprite.empty() ? SimpleIcon::UnknownSprite : sprite);
    if (nameText) nameText.SetLiteral(position.DisplayName);
    if (amountText) {
        const std::string amount = PrizeAmount(position);
        amountText.SetLiteral(amount);
        amountText.SetActive(!amount.empty());
    }
    // Slots are reused, so a highlight left on would pass to the next prize drawn here.
    ToDefault();
}

void RouletteSlot::ToDefault() const
{
    background.SetActive(false);
}

void RouletteSlot::Activate() const
{
    background.SetActive(true);
}

}  // namespace vorn
