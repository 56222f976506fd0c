#pragma once

#include <utility>

#include "core/buttons/brask_button.h"
#include "core/model/currency.h"
#include "core/widgets/holder_price.h"

namespace core {

/// A button with a price in one currency.
class BuyButton : public BraskButton {
public:
    void SetData(BuyType newBuyType, float newPrice);
    std::pair<BuyType, float> GetBuyData() const { return {buyType, price}; }

private:
    engine::Ref<HolderPrice> holderPrice;
    float price = 0;
    BuyType buyType = BuyType::Coins;

    OPTIONAL_SCENE_FIELDS(holderPrice)
};

/// A button with a price in Zeda Rezaz, in Duzir Eridi or in both.
class BuyButtonBoth : public BraskButton {
public:
    void SetData(float newCoinsPrice, float newBraskCoinsPrice);
    std::pair<float, float> GetBuyData() const { return {coinsPrice, braskCoinsPrice}; }

private:
    void ShowSinglePrice();

    ui::Text singleText;
    ui::Text coinsText;
    ui::Text braskCoinsText;
    ui::Image holderImage;
    ui::Image currencySingleImage;
    engine::Object singleObj;
    engine::Object bothObj;
    float coinsPrice = 0;
    float braskCoinsPrice = 0;

    SCENE_FIELDS(singleText, coinsText, braskCoinsText, holderImage, currencySingleImage, singleObj,
                 bothObj)
};

}  // namespace core
