/*
 * Fills a price widget from a currency flag and an amount: SetData keeps both for GetData, and
 * CurrencyLook supplies the sprites and the colour.
 */
#include "core/widgets/holder_price.h"

#include "base/number_format.h"
#include "core/model/brask_colors.h"

namespace core {

REGISTER_COMPONENT(HolderPrice);

CurrencyLook CurrencyLook::Of(bool coins)
{
    if (coins) return {"Currency/Coins", "Price/Coins", BraskColors::coinsColor};
    return {"Currency/Brask_Coins", "Price/Brask_Coins", BraskColors::braskCoinsColor};
}

void HolderPrice::SetData(bool inCoins, float newPrice)
{
    coins = inCoins;
    price = newPrice;
    const CurrencyLook look = CurrencyLook::Of(coins);
    priceText.SetText(base::FormatGrouped(price));
    currencyImage.SetSprite(look.sprite);
    currencyImage.SetColor(look.color);
    // The currency marks either the background or the figure, never both; without
    // changeHolderImage the optional holder image is not touched.
    changeHolderImage ? holderImage.SetSprite(look.holderSprite) : priceText.SetColor(look.color);
}

void HolderPrice::SetData(bool inCoins, float buyPrice, std::string_view category)
{
    SetData(inCoins, buyPrice);
    categoryText.SetText(category);
}

}  // namespace core
