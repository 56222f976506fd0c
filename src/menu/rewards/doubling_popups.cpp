/*
 * Shows prizes already paid beside their doubled amounts, and pays the same prizes once more when
 * the rewarded ad has been watched.
 */
#include "menu/rewards/doubling_popups.h"

#include "core/ads/ads_manager.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "menu/bars/main_top_bar.h"
#include "menu/model/views.h"
#include "menu/rewards/prize_view.h"

namespace menu {

REGISTER_COMPONENT(DoubleAdOfferPopup);
REGISTER_COMPONENT(DoubleWithAdPopup);

void DoubleAdOfferPopup::SetData(std::vector<Prize> paid)
{
    // Keeps the single amounts before `paid` is doubled for display. A prize of 50 shows as x50
    // and x100, and the ad pays another 50, not 100.
    rewards = paid;
    PrizeView::ShowAll(normalRewards, paid, PrizeView::Figures::Plain);
    for (Prize& prize : paid)
        prize.amount *= 2;
    PrizeView::ShowAll(doubleRewards, paid, PrizeView::Figures::Plain);
    Show();
}

void DoubleAdOfferPopup::OnActionButtonClicked()
{
    core::Ads().ShowRewardedAds({this, &DoubleAdOfferPopup::OnCompleteWatchAd});
}

void DoubleAdOfferPopup::OnCompleteWatchAd()
{
    // Emptying `rewards` while taking them means a repeated callback would pay nothing.
    for (const Prize& prize : std::exchange(rewards, {}))
        PayBeforeTopBar(prize);
    core::Player().Save({"Profile"});
    Hide();
}

void DoubleWithAdPopup::Offer(const Prize& paid)
{
    core::Views().GetView<DoubleWithAdPopup>(menu::views::DoubleWithAdPopup)->SetData({paid});
}

void DoubleWithAdPopup::OnBackButtonClicked()
{
    MainTopBar::Get().Init();
    MainTopBar::Get().UpdatePerfectLaunchText();
    Hide();
}

}  // namespace menu
