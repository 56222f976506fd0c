// Popups that advertise a feature, and whose action leads to it.

#include "core/model/views.h"
#include "core/popups/base_brask_popup.h"
#include "core/screens/ui_manager.h"
#include "garage/dealer/showroom_top_bar.h"
#include "menu/bars/main_top_bar.h"
#include "menu/model/views.h"
#include "menu/settings/rating.h"
#include "menu/tabs/main_home_screen.h"
#include "upgrades/model/views.h"
#include "upgrades/orders/upgrade_courier_screen.h"

namespace menu {

using core::Views;

// Shared flow of the popups below: a subclass says only where its action leads, and the base
// closes the popup afterwards.
class PromotionPopup : public core::BaseBraskPopup {
private:
    virtual void OpenFeature() = 0;

    // Final, so that no subclass can skip the `Hide` that follows its feature.
    void OnActionButtonClicked() final
    {
        OpenFeature();
        Hide();
    }
};

// Reuses the home tab's own handler, so the popup and the button there lead to the same offer.
class AddPrizePopup : public PromotionPopup {
    void OpenFeature() override
    {
        Views().GetView<MainHomeScreen>(menu::views::Main_Home)->OnAdOfferButtonClicked();
    }
};

// Acts as if the refill button of the top bar had been clicked.
class FuellPopup : public PromotionPopup {
    void OpenFeature() override { MainTopBar::Get().OnRefillButtonClicked(); }
};

class ParkingPopup : public PromotionPopup {
    void OpenFeature() override
    {
        // The view registered as `Top_Bar` must be a `ShowroomTopBar` here, as its parking handler
        // is called directly.
        Views()
            .GetView<garage::ShowroomTopBar>(core::views::Top_Bar)
            ->OnParkingSpotsButtonClicked();
    }
};

class CourierPromotionalPopup : public PromotionPopup {
    void OpenFeature() override
    {
        // `SetData` is what opens the courier's screen; there is no separate `Show`.
        Views().GetView<upgrades::UpgradeCourierScreen>(upgrades::views::UpgradeCourier)->SetData();
    }
};

class RatePopup : public PromotionPopup {
    void OpenFeature() override { RateTheGame(); }
};

/// Its link button does all the work.
class JoinDiscordPopup : public core::BaseBraskPopup {};

REGISTER_COMPONENT(AddPrizePopup);
REGISTER_COMPONENT(FuellPopup);
REGISTER_COMPONENT(ParkingPopup);
REGISTER_COMPONENT(CourierPromotionalPopup);
REGISTER_COMPONENT(RatePopup);
REGISTER_COMPONENT(JoinDiscordPopup);

}  // namespace menu
