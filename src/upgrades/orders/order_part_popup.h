#pragma once

#include "cars/model/types/car_component_type.h"
#include "core/popups/brask_popup.h"
#include "core/widgets/holder_price.h"

namespace upgrades {

/// Orders forced induction or nitro for Zeda Rezaz.
class OrderPartPopup : public core::BraskPopup {
public:
    /// Gets the system and the minutes until it arrives.
    using Completion = base::Callback<cars::CarComponentType, float>;

    /// The one in the shop's scene.
    static OrderPartPopup& Find();

    void SetData(cars::CarComponentType system, std::string_view title, Completion onOrderPlaced);
    /// The delivery time follows the courier, who may have been hired since SetData.
    void Init() override;

private:
    void OnEnable() override;
    void AsignTimerText(float time);
    void OnOrderButtonClicked();
    void OnUpgradeCourierButtonClicked();

    ui::Text timerText;
    ui::Image componentImage;
    engine::Ref<core::HolderPrice> holderPrice;
    engine::Ref<core::BraskButton> orderButton;
    engine::Ref<core::BraskButton> upgradeCourierButton;
    float orderTime = 0;  ///< Minutes.
    cars::CarComponentType type{};
    Completion completePlaceOrder;

    SCENE_FIELDS(timerText, componentImage, holderPrice, orderButton, upgradeCourierButton)
};

}  // namespace upgrades
