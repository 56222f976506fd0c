/*
 * Shows a car with its selling price and asks for confirmation. `SetData` stores the caller's
 * callback and opens the popup, and the sell button runs that callback. The sale itself is the
 * caller's work.
 */
#include "garage/change_car/sell_car_popup.h"

#include <utility>

#include "cars/model/definition/car_assets.h"
#include "core/model/currency.h"

namespace garage {

REGISTER_COMPONENT(SellCarPopup);

void SellCarPopup::OnEnable()
{
    closeButton->Listen(this, &SellCarPopup::OnBackButtonClicked);
    sellButton->Listen(this, &SellCarPopup::OnSellButtonClicked);
}

void SellCarPopup::SetData(base::Callback<> onComplete, cars::CarName carName, float price)
{
    OnCompleteSellCar = std::move(onComplete);
    carImage.SetSprite(cars::CarPicturePath(carName));
    BraskPopup::SetData("Sell Car", "Are you sure you want to sell this car?",
                        core::CharacterNames::Vez);
    sellButton->SetData(core::BuyType::Coins, price);
    holderPrice->SetData(true, price);
    Show();
}

void SellCarPopup::OnSellButtonClicked()
{
    // The callback is taken out of the member before it runs, so a second click cannot repeat the
    // sale.
    std::exchange(OnCompleteSellCar, {})();
    Hide();
}

}  // namespace garage
