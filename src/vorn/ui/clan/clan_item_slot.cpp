/*
 * Draws one inventory item into a list slot and colors its counter by the kind of item.
 */
#include "vorn/ui/clan/clan_item_slot.h"

#include "vorn/core/config/avatar_utils.h"

namespace vorn {

REGISTER_COMPONENT(ClanItemSlot);
REGISTER_COMPONENT(ClanItemScroller);

namespace {

constexpr base::Color kConsumable{0, 1, 0, 1};
constexpr base::Color kStackable{1, 0, 0, 1};

}  // namespace

void ClanItemSlot::Init(const VornInventoryItem& item,
                        base::Callback<const VornInventoryItem&> onClick)
{
    Item = item;
    // The parameter is a copy, so Display can pass ClickAction itself and get it back intact.
    ClickAction = std::move(onClick);
    icon.SetSprite(AvatarUtils::GetSprite(item));
    if (itemName) itemName.SetLiteral(item.DisplayName);
    // A missing count is taken as 0, which switches the counter's background off.
    const int count = item.Count.value_or(0);
    counterBack.SetActive(count != 0);
    UpdateCount(count);
}

void ClanItemSlot::UpdateCount(int count)
{
    // Reads the stored Item, so Init sets that first. Consumable wins for an item that is also
    // stackable, and the last branch restores the template's color on a slot that showed another
    // kind before.
    if (Item.IsConsumable) {
        counterBack.SetColor(kConsumable);
    } else if (Item.IsStackable) {
        counterBack.SetColor(kStackable);
    } else {
        counterBack.SetColor(counterColor);
    }
    counter.SetLiteral(std::to_string(count));
}

}  // namespace vorn
