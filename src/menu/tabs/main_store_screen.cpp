/*
 * Sells loot boxes for currency and gives a common one for watching an ad. Purchases check the
 * price, pay, raise the count in the profile and save it. The free box alternates between two
 * states, available or waiting, which are worked out from the seconds left and switched by a
 * timer. The page buttons and the scrolling area share currentSelection, so a tap and a swipe lead
 * to the same highlighting.
 */
#include "cars/model/checks/check.h"
#include "cars/model/checks/general.h"
#include "core/ads/ads_manager.h"
#include "core/audio/audio_manager.h"
#include "core/buttons/buy_buttons.h"
#include "core/buttons/index_buttons.h"
#include "core/model/currency.h"
#include "core/model/timer_type.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/widgets/scroll_rect_page_change_listener.h"
#include "core/widgets/timer.h"
#include "menu/bars/main_top_bar.h"
#include "menu/model/free_loot_box.h"

namespace menu {

using core::Player;
using garage::LootBoxType;

namespace {

constexpr float kRarePrice = 550;  ///< Duzir Eridi.
constexpr float kLegendaryPrice = 1150;
constexpr std::string_view kBoxAdded = "The Loot Boxes have been added to the storage!";

void BuyLootBox(LootBoxType type, float price)
{
    // The check precedes any change, so a refused purchase leaves the balance and the inventory
    // untouched.
    if (!core::Allowed(cars::Check::RequireCurrency(core::BuyType::Brask_Coins, price))) return;
    MainTopBar::Get().Pay(false, price);
    // LootBoxes gives access to the stored count itself, so the increment lands in the profile and
    // must come before the save.
    ++Player().GetProfile().inventory.LootBoxes(type);
    Player().Save({"Profile"});
    core::Audio().PlaySFX(core::SFXType::ClickBuy);
    core::ShowToast(kBoxAdded);
}

}  // namespace

/// The store tab: a free loot box each day for an ad, and better ones for Duzir Eridi.
class MainStoreScreen : public core::ViewComponenet {
public:
    void Init() override
    {
        AsignFreeLootBox();
        // On the first call currentSelection is -1, so page 0 passes the equality test, no old
        // button is dimmed and button 0 is highlighted.
        OnTopButtonClicked(0);
    }

private:
    void OnBound() override
    {
        for (int i = 0; i < std::ssize(topButtons); ++i) {
            // The index is registered with the button and comes back as the argument of
            // OnTopButtonClicked, so the buttons must stand in page order.
            topButtons[i]->SetOnClick(i, {this, &MainStoreScreen::OnTopButtonClicked});
        }
        scrollRectPage->onPageChange.Add({this, &MainStoreScreen::OnScrollPageChange});
        rareLootBoxBuyButton->SetData(core::BuyType::Brask_Coins, kRarePrice);
        legendaryLootBoxBuyButton->SetData(core::BuyType::Brask_Coins, kLegendaryPrice);
    }

    void OnEnable() override
    {
        adCommonLootBoxButton->Listen(this, &MainStoreScreen::OnFreeLootboxButtonClicked);
        rareLootBoxBuyButton->Listen(this, &MainStoreScreen::OnBuyRareLootBoxButtonClicked);
        legendaryLootBoxBuyButton->Listen(this,
                                          &MainStoreScreen::OnBuyLegendaryLootBoxButtonClicked);
    }

    void OnTopButtonClicked(int index)
    {
        if (index == currentSelection) return;
        // The highlight changes right away rather than waiting for the scrolling area to report
        // its new page.
        OnScrollPageChange(currentSelection, index);
        scrollRectPage->MoveToPage(index);
    }

    void OnScrollPageChange(int lastPage, int newPage)
    {
        // A last page of -1 means that nothing was selected yet. Other indices go through at,
        // which throws if there is no such button.
        if (lastPage >= 0) topButtons.at(lastPage)->ChangeTextColor(false);
        topButtons.at(newPage)->ChangeTextColor(true);
        currentSelection = newPage;
    }

    void AsignFreeLootBox()
    {
        const double wait = SecondsUntilFreeLootBox();
        // A wait of zero or less means the box can be had now; with 90 seconds left, for example,
        // the timer shows and the button is locked.
        ShowFreeLootBox(wait <= 0);
        timerFreeLootbox->SetTimer(wait, core::TimerType::None,
                                   {this, &MainStoreScreen::FinishFreeLootBoxTimer});
    }

    // Runs when the wait has ended, so availability is shown without working it out again.
    void FinishFreeLootBoxTimer() { ShowFreeLootBox(true); }

    void ShowFreeLootBox(bool available)
    {
        // The offer and the timer are shown in turn, and the button follows the offer.
        adFreeLootBoxObj.SetActive(available);
        timerFreeLootbox->Self().SetActive(!available);
        adCommonLootBoxButton->MakeInteractable(available);
    }

    void OnFreeLootboxButtonClicked()
    {
        // The box is granted in the callback, not here, so asking for the ad changes nothing by
        // itself.
        core::Ads().ShowRewardedAds({this, &MainStoreScreen::CompleteWatchAdFreeLootBox});
    }

    void CompleteWatchAdFreeLootBox()
    {
        ++Player().GetProfile().inventory.LootBoxes(LootBoxType::Common);
        Player().UpdateJobs(JobsType::WatchAd);
        // The wait restarts before AsignFreeLootBox reads it; the other way round, the box would
        // still show as available. The save follows and names both parts changed here, the profile
        // and the jobs.
        RestartFreeLootBoxWait();
        AsignFreeLootBox();
        Player().Save({"Profile", "Jobs"});
        core::ShowToast(kBoxAdded);
    }

    void OnBuyRareLootBoxButtonClicked() { BuyLootBox(LootBoxType::Rare, kRarePrice); }
    void OnBuyLegendaryLootBoxButtonClicked()
    {
        BuyLootBox(LootBoxType::Legendary, kLegendaryPrice);
    }

    engine::Ref<core::ScrollRectPageChangeListener> scrollRectPage;
    engine::Object adFreeLootBoxObj;
    engine::Ref<core::Timer> timerFreeLootbox;
    engine::Ref<core::BraskButton> adCommonLootBoxButton;
    engine::Ref<core::BuyButton> rareLootBoxBuyButton;
    engine::Ref<core::BuyButton> legendaryLootBoxBuyButton;
    std::vector<engine::Ref<core::BraskButtonChangeColor>> topButtons;
    // No page is selected at -1, a value that no button index can equal.
    int currentSelection = -1;

    SCENE_FIELDS(scrollRectPage, adFreeLootBoxObj, timerFreeLootbox, adCommonLootBoxButton,
                 rareLootBoxBuyButton, legendaryLootBoxBuyButton, topButtons)
};

REGISTER_COMPONENT(MainStoreScreen);

}  // namespace menu
