/*
 * Sells couriers and lets an ad cut the wait for one order. The SetData overloads of the screen
 * record how it was opened, and Hide uses that to decide whether the order popup comes back. A
 * HolderCourier draws itself from the courier in the profile, so it shows a hire only once it is
 * filled again.
 */
#include "upgrades/orders/upgrade_courier_screen.h"

#include "base/number_format.h"
#include "cars/model/checks/check.h"
#include "cars/model/checks/general.h"
#include "core/ads/ads_manager.h"
#include "core/model/currency.h"
#include "core/model/toasts.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "upgrades/model/orders.h"
#include "upgrades/model/views.h"
#include "upgrades/shop/select_upgrade_sub_category.h"
#include "upgrades/shop/upgrade_manager.h"
#include "upgrades/shop/upgrade_topbar.h"

namespace upgrades {

REGISTER_COMPONENT(HolderCourier);
REGISTER_COMPONENT(UpgradeCourierScreen);

void HolderCourier::OnEnable()
{
    buyButton->Listen(this, &HolderCourier::OnBuyButtonClicked);
}

void HolderCourier::SetData()
{
    const core::CourierType hired = core::Player().GetProfile().courier;
    priceText.SetText(base::FormatGrouped(kCourierPrice));
    hiredObj.SetActive(hired == type);
    // Looks for any courier, not just this one: once somebody is hired, a refilled holder offers
    // no purchase.
    buyButton->Self().SetActive(hired == core::CourierType::None);
}

void HolderCourier::OnBuyButtonClicked()
{
    if (!cars::Check::CheckCurrency(core::BuyType::Brask_Coins, kCourierPrice)) {
        return core::ShowToast(core::InGameNotificationType::Not_Enoguh_Brask_Coins);
    }
    UpgradeManager::Topbar().Pay(false, kCourierPrice);
    core::Player().UpgradeCourier(type);
    core::Player().Save({"Profile", "Cars"});
    // Reads the profile, so it has to follow UpgradeCourier.
    SetData();

    // Back to the order that the courier was hired for.
    UpgradeCourierScreen& screen = UpgradeCourierScreen::Find();
    if (!screen.HaveAdsButton()) screen.Hide();
}

UpgradeCourierScreen& UpgradeCourierScreen::Find()
{
    return *core::Views().GetView<UpgradeCourierScreen>(upgrades::views::UpgradeCourier);
}

void UpgradeCourierScreen::OnEnable()
{
    skipTimeButton->Listen(this, &UpgradeCourierScreen::OnSkipTimeButtonClicked);
}

void UpgradeCourierScreen::Init()
{
    for (const auto& holder : holderCouriers)
        holder->SetData();
}

void UpgradeCourierScreen::SetData(bool forOrder, cars::CarComponentType typeReduceTime)
{
    haveAdsButton = forOrder;
    type = typeReduceTime;
    skipTimeButtonParent.SetActive(forOrder);
    Show();
}

void UpgradeCourierScreen::SetData()
{
    // True although the ad button is hidden: the flag also tells Hide not to open the order popup.
    haveAdsButton = true;
    skipTimeButtonParent.SetActive(false);
    Show();
}

void UpgradeCourierScreen::OnSkipTimeButtonClicked()
{
    core::Ads().ShowRewardedAds({this, &UpgradeCourierScreen::CompleteWatchAd});
}

void UpgradeCourierScreen::CompleteWatchAd()
{
    // Runs as the ad's callback, so the click alone shortens nothing. The order is changed and
    // saved before Hide, which has the sub-category screen check its orders.
    SkipOrderTime(UpgradeManager::OwnedCar(), type);
    core::Player().UpdateJobs(menu::JobsType::WatchAd);
    core::Player().Save({"Cars", "Profile", "Jobs"});
    Hide();
}

void UpgradeCourierScreen::Hide()
{
    // The base class must be named, or this would call itself without end.
    ViewComponenet::Hide();
    if (!haveAdsButton) core::Views().Show(upgrades::views::OrderPartPopup);
    SelectUpgradeSubCategory::Find().CheckOrderComponentsHelper();
}

}  // namespace upgrades
