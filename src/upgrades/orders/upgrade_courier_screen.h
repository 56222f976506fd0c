#pragma once

#include <vector>

#include "cars/model/types/car_component_type.h"
#include "core/buttons/brask_button.h"
#include "core/model/courier_type.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/text.h"

namespace upgrades {

/// The offer of one courier.
class HolderCourier : public engine::Component {
public:
    void SetData();

private:
    void OnEnable() override;
    void OnBuyButtonClicked();

    ui::Text priceText;
    engine::Object hiredObj;
    engine::Ref<core::BraskButton> buyButton;
    core::CourierType type{};

    SCENE_FIELDS(priceText, hiredObj, buyButton, type)
};

/// The two ways to an earlier delivery: hiring the courier, and an ad for one order.
class UpgradeCourierScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    /// The one in the shop's scene.
    static UpgradeCourierScreen& Find();

    /// Opens for the pending order of a system or, with `forOrder` false, from the order popup.
    void SetData(bool forOrder, cars::CarComponentType typeReduceTime);
    /// Opens with the couriers alone.
    void SetData();
    /// False when closing the screen goes back to the order popup.
    bool HaveAdsButton() const { return haveAdsButton; }

    void Init() override;
    void Hide() override;

private:
    void OnEnable() override;
    void OnSkipTimeButtonClicked();
    void CompleteWatchAd();

    engine::Object skipTimeButtonParent;
    engine::Ref<core::BraskButton> skipTimeButton;
    std::vector<engine::Ref<HolderCourier>> holderCouriers;
    bool haveAdsButton = true;
    cars::CarComponentType type{};

    SCENE_FIELDS(skipTimeButtonParent, skipTimeButton, holderCouriers)
};

}  // namespace upgrades
