/*
 * Fills a button with a currency's icon and formatted amount, and keeps the raw code and amount
 * for the press.
 */
#include "vorn/ui/widgets/purchase_button.h"

#include "vorn/core/config/icon_tables.h"
#include "vorn/core/records/currency/price.h"
#include "vorn/core/records/items/backend_utils.h"

namespace vorn {

REGISTER_COMPONENT(PurchaseButton);

void PurchaseButton::Init()
{
    // Both OnBound and Display call this, in either order; a second subscription to the click
    // would report each press twice.
    if (isInited) return;
    Button = Self().As<ui::Button>();
    Button.OnClick().Add({this, &PurchaseButton::OnClick});
    Icons = &VornScriptable::Get<CurrencyIcons>();
    isInited = true;
}

void PurchaseButton::Display(const std::string& currencyCode, int amount, PressAction onPress)
{
    Init();
    code = currencyCode;
    value = amount;
    OnPress = std::move(onPress);
    currencyIcon.SetSprite(Icons->GetSprite(code));
    currencyValue.SetText(BackendUtils::CurrencyValueToString(code, value));
}

void PurchaseButton::Display(const VornPrice& price, PressAction onPress)
{
    // Goes through the virtual overload, so overriding that one changes both.
    Display(price.CurrencyID, price.CurrencyValue, std::move(onPress));
}

}  // namespace vorn
