/*
 * Looks up the sprite of an item or currency in its icon table and shows it, with the number
 * switched on and off separately. Owners that reuse an icon must therefore set or hide the number
 * each time.
 */
#include "vorn/ui/widgets/simple_icon.h"

#include "vorn/core/config/icon_tables.h"

namespace vorn {

REGISTER_COMPONENT(SimpleIcon);

void SimpleIcon::Init()
{
    itemsIcons = &VornScriptable::Get<ItemsIcons>();
    currencyIcons = &VornScriptable::Get<CurrencyIcons>();
    isInited = true;
}

void SimpleIcon::DrawItem(std::string_view itemID)
{
    // An icon may be drawn before it is bound, when the tables are not yet looked up.
    if (!isInited) Init();
    Draw(itemsIcons->GetSprite(itemID));
}

void SimpleIcon::DrawCurrency(std::string_view code)
{
    if (!isInited) Init();
    Draw(currencyIcons->GetSprite(code));
}

void SimpleIcon::Draw(const std::string& sprite)
{
    icon.SetSprite(sprite.empty() ? UnknownSprite : sprite);
    icon.SetActive(true);
}

void SimpleIcon::DrawValue(std::string_view text)
{
    value.SetText(text);
    value.SetActive(true);
}

void SimpleIcon::HideValue()
{
    value.SetActive(false);
}

void SimpleIcon::HideIcon()
{
    icon.SetActive(false);
}

}  // namespace vorn
