#pragma once

#include <string>

#include "base/callback.h"
#include "cars/model/types/car_name.h"
#include "core/buttons/buy_buttons.h"
#include "core/popups/brask_popup.h"

namespace garage {

/// The manager asks whether a car is really to be sold.
class SellCarPopup : public core::BraskPopup {
public:
    /// Shows the popup. `onComplete` runs if the player confirms.
    void SetData(base::Callback<> onComplete, cars::CarName carName, float price);

private:
    void OnEnable() override;
    void OnSellButtonClicked();

    ui::Image carImage;
    engine::Ref<core::HolderPrice> holderPrice;
    engine::Ref<core::BuyButton> sellButton;
    base::Callback<> OnCompleteSellCar;

    SCENE_FIELDS(carImage, holderPrice, sellButton)
};

}  // namespace garage
