#include "core/buttons/buy_buttons.h"

#include "base/number_format.h"

namespace core {

REGISTER_COMPONENT(BuyButton);
REGISTER_COMPONENT(BuyButtonBoth);

void BuyButton::SetData(BuyType newBuyType, float newPrice)
{
    buyType = newBuyType;
    price = newPrice;
    if (holderPrice) holderPrice->SetData(buyType == BuyType::Coins, price);
}

void BuyButtonBoth::SetData(float newCoinsPrice, float newBraskCoinsPrice)
{
    coinsPrice = newCoinsPrice;
    braskCoinsPrice = newBraskCoinsPrice;
    const bool both = coinsPrice > 0 && braskCoinsPrice > 0;
    singleObj.SetActive(!both);
    bothObj.SetActive(both);
    if (!both) return ShowSinglePrice();
    coinsText.SetText(base::FormatGrouped(coinsPrice));
    braskCoinsText.SetText(base::FormatGrouped(braskCoinsPrice));
}

void BuyButtonBoth::ShowSinglePrice()
{
    const bool coins = coinsPrice > 0;
    const CurrencyLook look = CurrencyLook::Of(coins);
    holderImage.SetSprite(look.holderSprite);
    currencySingleImage.SetSprite(look.sprite);
    currencySingleImage.SetColor(look.color);
    singleText.SetText(base::FormatGrouped(coins ? coinsPrice : braskCoinsPrice));
}

}  // namespace core
