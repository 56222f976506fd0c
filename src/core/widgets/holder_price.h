#pragma once

#include <utility>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {

/// The pictures and the colour that stand for a currency.
struct CurrencyLook {
    ui::Sprite sprite;
    ui::Sprite holderSprite;  ///< The background of a price.
    base::Color color;

    /// Zeda Rezaz when `coins`, else Duzir Eridi.
    static CurrencyLook Of(bool coins);
};

/// A price with the picture and colour of its currency. A price of 0 shows no figure.
class HolderPrice : public engine::Component {
public:
    void SetData(bool inCoins, float newPrice);
    void SetData(bool inCoins, float buyPrice, std::string_view category);
    std::pair<bool, float> GetData() const { return {coins, price}; }

private:
    ui::Text priceText;
    ui::Text categoryText;
    ui::Image currencyImage;
    ui::Image holderImage;
    bool changeHolderImage =
        false;  ///< The background shows the currency, not the figure's colour.
    bool coins = false;
    float price = 0;

    SCENE_FIELDS(priceText, currencyImage)
    OPTIONAL_SCENE_FIELDS(categoryText, holderImage, changeHolderImage)
};

}  // namespace core
