/*
 * Fills the home tab from the player's profile and opens other screens in its place. Most buttons
 * go through ChangeScreen, which remembers the view and points the back button at
 * OnCloseButtonClicked; that method uses the remembered view to decide what else must be put away.
 * The social and quest screens also bring a side bar, so they do more after ChangeScreen. The ad
 * offer runs on a timer that calls back into the same check, while the reward badge is refreshed
 * on update.
 */
#include "menu/tabs/main_home_screen.h"

#include "core/model/stored_time.h"
#include "core/model/timer_type.h"
#include "core/player/player_manager.h"
#include "core/screens/right_tob_bar.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "core/widgets/timer.h"
#include "garage/model/views.h"
#include "menu/bars/main_top_bar.h"
#include "menu/hub/main_manager.h"
#include "menu/model/account.h"
#include "menu/model/views.h"
#include "menu/tabs/career_entry.h"
#include "online/model/views.h"
#include "online/social/chat/stickers_popup.h"

namespace menu {

REGISTER_COMPONENT(MainHomeScreen);

using core::Player;
using core::UIViewHelper;
using core::ViewCategoryType;
using core::ViewNameType;
using core::Views;

namespace {

/// The screens of the social area, one of which shows at a time.
constexpr std::array kSocialScreens = {online::views::Chat, online::views::Friends,
                                       online::views::SocialPrivate, online::views::Leaderboards};

bool RulesAccepted()
{
    // The rules count as accepted once ChatRules is in the profile's list of popups already shown.
    const auto& shown = Player().GetProfile().firstTime.firstTimePopups;
    return std::ranges::find(shown, online::views::ChatRules) != shown.end();
}

}  // namespace

void MainHomeScreen::Init()
{
    ShowCareerProgress(careerPercentageText, careerBar);
    heroCar->SetPlayerData(false);
    playerNameText.SetLiteral(Player().GetProfile().playerName);
    CheckAdOfferTimer();
    CheckGameReward();
}

void MainHomeScreen::OnEnable()
{
    inventoryButton->Listen(this, &MainHomeScreen::OnInventoryButtonClicked);
    socialClubButton->Listen(this, &MainHomeScreen::OnSocialClubButtonClicked);
    adOfferButton->Listen(this, &MainHomeScreen::OnAdOfferButtonClicked);
    profileButton->Listen(this, &MainHomeScreen::OnProfileButtonClicked);
    luckyWheelButton->Listen(this, &MainHomeScreen::OnLuckyWheelButtonClicked);
    questButton->Listen(this, &MainHomeScreen::OnQuestButtonClicked);
    careerButton->Listen(this, &MainHomeScreen::OnCareerButtonClicked);
    gameRewardButton->Listen(this, &MainHomeScreen::OnGameRewardButtonClicked);
    dailyRewardButton->Listen(this, &MainHomeScreen::OnDailyRewardButtonClicked);
}

void MainHomeScreen::ChangeScreen(ViewNameType viewToShow)
{
    // OnCloseButtonClicked reads this to know what to hide, so a view opened without ChangeScreen
    // is not covered by the back button's clean-up.
    screen = viewToShow;
    Views().Show(viewToShow);
    MainManager::HideTab(viewName);
    MainTopBar::Get().AdBackButtonFunction({this, &MainHomeScreen::OnCloseButtonClicked});
}

void MainHomeScreen::OnLuckyWheelButtonClicked()
{
    ChangeScreen(menu::views::LuckyWheelSpin);
}

void MainHomeScreen::OnAdOfferButtonClicked()
{
    ChangeScreen(menu::views::AdOffer);
}

void MainHomeScreen::OnInventoryButtonClicked()
{
    ChangeScreen(garage::views::InventoryMain);
}

void MainHomeScreen::OnProfileButtonClicked()
{
    ChangeScreen(menu::views::Profile);
}

void MainHomeScreen::OnGameRewardButtonClicked()
{
    ChangeScreen(menu::views::GameTimeRewardScreen);
}

void MainHomeScreen::OnCloseButtonClicked()
{
    if (screen == online::views::Chat) {
        UIViewHelper::ShowHideView(ViewCategoryType::Social, online::views::RightBar, false);
        // The field still holds Chat when another social screen has taken its place, so all four
        // are asked whether they are open.
        for (const ViewNameType social : kSocialScreens) {
            if (Views().GetView<core::ViewComponenet>(social)->IsOpen()) Views().Hide(social);
        }
    }
    // Jobs comes with the quest bar, and the field names Jobs alone, so the bar and the daily
    // reward view are put away separately.
    if (screen == menu::views::Jobs) {
        UIViewHelper::ShowHideView(ViewCategoryType::Main, menu::views::RightBarQuest, false);
        Views().Hide(menu::views::DailyReward);
    }
    Views().Hide(screen);
    MainManager::ShowTab(viewName);
    MainTopBar::Get().ChangeTopLeftButtons(false, nullptr);
}

void MainHomeScreen::OnSocialClubButtonClicked()
{
    // Signing in comes first, then the rules. A player who has yet to accept them gets the popup,
    // which is handed SocialClubHelper as its callback.
    if (!Account::SignedIn()) return Views().Show(online::views::ConnectPopup);
    if (RulesAccepted()) return SocialClubHelper();
    Views()
        .GetView<online::ChatRulesPopup>(online::views::ChatRules)
        ->SetData({this, &MainHomeScreen::SocialClubHelper});
}

void MainHomeScreen::SocialClubHelper()
{
    ChangeScreen(online::views::Chat);
    UIViewHelper::ShowHideView(ViewCategoryType::Social, online::views::RightBar, true);
    Hub().socialRightBar->OnButtonClicked(0);
    // This method is reached both directly and through the rules popup, so the test keeps
    // ChatRules from being added twice.
    if (!RulesAccepted()) {
        Player().GetProfile().firstTime.firstTimePopups.push_back(online::views::ChatRules);
    }
}

void MainHomeScreen::OnQuestButtonClicked()
{
    ChangeScreen(menu::views::Jobs);
    UIViewHelper::ShowHideView(ViewCategoryType::Main, menu::views::RightBarQuest, true);
    Hub().questRightBar->OnButtonClicked(0);
}

void MainHomeScreen::OnCareerButtonClicked()
{
    // This bypasses ChangeScreen: the map has its own back callback, and the remembered view stays
    // unchanged.
    OpenCareerFrom(viewName);
}

void MainHomeScreen::OnDailyRewardButtonClicked()
{
    ChangeScreen(menu::views::DailyReward);
    MainTopBar::Get().ChangeMiddle("Daily Reward");
}

void MainHomeScreen::CheckAdOfferTimer()
{
    AdOfferPlayerData& offer = Player().GetProfile().adOfferPlayerData;
    // The offer is a reference into the profile, so a renewal is already in place when it is
    // saved. Without a renewal nothing is written.
    if (offer.RenewIfDue()) Player().Save({"Profile"});
    // The date is read after the renewal, and the callback is this same method, so when the wait
    // ends the offer is checked again and the next wait begins.
    adOfferTimer->SetTimer(core::SecondsUntil(offer.nextDate), core::TimerType::None,
                           {this, &MainHomeScreen::CheckAdOfferTimer});
    CheckIfHasAdOffer();
}

void MainHomeScreen::CheckIfHasAdOffer()
{
    // The offer button and the Discord object are opposites: with steps left the first shows, with
    // none the second takes its place.
    const bool stepsLeft = Player().GetProfile().adOfferPlayerData.HasStepsLeft();
    freePrizeBadge.SetActive(stepsLeft);
    adOfferButton->Self().SetActive(stepsLeft);
    joinDiscordButtonObj.SetActive(!stepsLeft);
}

void MainHomeScreen::CheckGameReward()
{
    // Derived afresh from the current time, so the badge needs no timer of its own.
    gameTimeRewardBadge.SetActive(Player().playTime.HasUncollected(engine::time::RealNow()));
}

}  // namespace menu
