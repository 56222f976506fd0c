#pragma once

#include "cars/model/owned/car_design.h"
#include "core/buttons/buy_buttons.h"
#include "core/popups/brask_popup.h"
#include "core/widgets/holder_price.h"

namespace upgrades {

/// Sells a design category for the equipped car, in the customisation garage.
class UnlockDesignPopup : public core::BraskPopup {
public:
    /// `onUnlock` runs once the category is paid for, saved and the popup hidden.
    void SetData(cars::DesignType type, base::Callback<cars::DesignType> onUnlock);

private:
    void OnEnable() override;
    void OnBuyButtonClicked();

    ui::Text infoText;
    engine::Ref<core::HolderPrice> holderPrice;
    engine::Ref<core::BraskButton> buyButton;
    cars::DesignType designType = cars::DesignType::None;
    base::Callback<cars::DesignType> completeUnlock;

    SCENE_FIELDS(infoText, holderPrice, buyButton)
};

/// Its plainer counterpart in the stand-alone paint scene.
class UnlockDesignScreen : public core::ViewComponenet {
public:
    void SetData(cars::DesignType type);

    base::Event<cars::DesignType> CompleteBuy;

private:
    void OnEnable() override;
    void OnBuyButtonClicked();

    ui::Text questionText;
    engine::Ref<core::BraskButton> closeButton;
    engine::Ref<core::BuyButton> buyButton;
    cars::DesignType designType = cars::DesignType::None;

    SCENE_FIELDS(questionText, closeButton, buyButton)
};

}  // namespace upgrades
