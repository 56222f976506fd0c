/*
 * Drives the player's arrival in the hub and the way in and out of the career map. OnStart hands
 * out the grants that are due and then calls HandleEnterMain, which picks the first screen from
 * RaceBuilder::gameType, queues the popups that are due in forceView and shows the last one
 * queued. ShowMap and LeaveMap switch the map together with the bars, and
 * cameraController->canMove doubles as the sign that the map is open. currentMainScreen is shared
 * with the swipe code and must be set before the bottom bar is shown.
 */
#include "menu/hub/main_manager.h"

#include "core/audio/audio_manager.h"
#include "core/model/cars.h"
#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/model/views.h"
#include "core/notifications/notification_manager.h"
#include "core/player/player_manager.h"
#include "core/player/saved_game.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "menu/bars/bottom_bar_main.h"
#include "menu/bars/main_top_bar.h"
#include "menu/hub/badge_daily_rewards.h"
#include "menu/map/map_camera_controller.h"
#include "menu/model/daily_grants.h"
#include "menu/model/rate_data.h"
#include "menu/model/save_choice.h"
#include "menu/model/views.h"
#include "menu/popups/loot_box_popups.h"
#include "menu/tabs/main_race_screen.h"
#include "modes/career/career_screen.h"
#include "modes/career/story_screen.h"
#include "modes/model/career/career_data.h"
#include "modes/model/career/career_story.h"
#include "modes/model/opponents/build_opponent.h"
#include "modes/model/views.h"
#include "race/model/race_builder.h"
#include "services/rooms/room_client.h"

namespace menu {

REGISTER_COMPONENT(MainManager);

// The positions must agree with kOnlineTab, kRaceTab, kHomeTab and kStoreTab, since
// currentMainScreen indexes this array. The garage, at 3, has no constant of its own.
const std::array<core::ViewNameType, 5> MainManager::mainScreenTypes = {
    menu::views::Main_Multiplayer, menu::views::Main_Race, menu::views::Main_Home,
    menu::views::Main_Garage, menu::views::Main_Store};

using core::GameType;
using core::Player;
using core::ViewNameType;
using core::Views;

namespace {

constexpr std::string_view kWonLootBoxKey = "LootBox";
constexpr float kTabReturnSeconds = 0.3f;
constexpr float kHideMapSeconds = 1;
constexpr double kRateIntervalSeconds = 600;
constexpr int kRacesBeforeRate = 5;

// Once the rate button has been pressed, nothing is due. Before the first prompt, five counted
// races are needed; afterwards the clock decides, with a threshold that grows with rateLevel: 600
// seconds at level 0 or 1, 1200 at level 2.
bool IsRatePromptDue()
{
    const RateData& rate = Player().GetRateData();
    if (rate.pressOnRateButton) return false;
    if (!rate.showFirstTime) return Player().countRaceForRate >= kRacesBeforeRate;
    return engine::time::RealNow() >= kRateIntervalSeconds * std::max(Player().rateLevel, 1);
}

/// The box that the last race paid, while it is still unopened.
std::optional<garage::LootBoxType> WonLootBox()
{
    // The preference holds an index into the inventory's box counts, with -1 for no entry. The
    // bounds are checked before boxes[stored] is read, so an index outside the inventory yields
    // nullopt.
    const int stored = engine::Prefs().GetInt(kWonLootBoxKey, -1);
    const auto& boxes = Player().GetProfile().inventory.lootBoxes;
    if (stored < 0 || stored >= std::ssize(boxes) || boxes[stored] <= 0) return std::nullopt;
    return static_cast<garage::LootBoxType>(stored);
}

bool IsVisible(ViewNameType name)
{
    return core::UIViewHelper::IsViewVisible(core::ViewCategoryType::Main, name);
}

/// A choice between two saves that the player left open is put to them again instead.
void RequestCloudSave(MainManager& hub)
{
    Account* account = Account::SignedIn();
    if (!account) return;
    IsSaveChoicePending() ? hub.OfferSaveChoice() : account->Save();
}

bool IsNothingAtStake()
{
    // Being on the way into a room counts like being in one, so the save choice cannot open
    // between the two.
    const services::rooms::RoomClient& rooms = services::Rooms();
    return !Player().GetSavedGame().stake && !rooms.CurrentRoom() && !rooms.IsEntering();
}

/// Only the start of the game sets up the tutorial race.
engine::Routine RestartTutorial()
{
    co_await engine::Until([] { return !engine::scenes::IsLoading(); });
    engine::scenes::Load(core::SceneNames::BOOT_SCENE);
}

void SelectTab(int index)
{
    Views().GetView<BottomBarMain>(menu::views::Bottom_Bar_Main)->OnMainButtonClicked(index);
}

}  // namespace

void MainManager::OnStart()
{
    if (engine::MasterVolume() == 0) engine::SetMasterVolume(1);
    core::Notifications().SentRepeatNotification();
    RequestCloudSave(*this);
    ++Player().countEnter;
    buttonBackMap->AddListener({this, &MainManager::OnMapBackButtonClicked});
    SetNeetToClaimJobs(Player().CheckJobsToClaim());
    Player().questReached.Add({this, [this] { SetNeetToClaimJobs(true); }});
    CheckVip();
    CheckLuckyWheelFreeTeamTickets();
    HandleEnterMain();
    core::Audio().PlayBackgroundSound(Player().GetProfile().settings.music);
}

void MainManager::CheckVip()
{
    if (!GrantVipRewardIfDue()) return;
    core::ShowToast("You've received the VIP reward for today! Come back tomorrow!");
}

void MainManager::CheckLuckyWheelFreeTeamTickets()
{
    GrantTeamWheelTicketIfDue();
}

// There are three kinds of arrival: without a car the boot scene is loaded again, with an
// unfinished tutorial only the team choice opens, and otherwise the first screen and the popups
// follow. The two early returns queue no popup and skip the RaceBuilder reset.
void MainManager::HandleEnterMain()
{
    Views().Show(menu::views::Background);
    if (Player().GetCars().Count() == 0) {
        StartRoutine(RestartTutorial());
        return;
    }
    MainTopBar::Get().SetData();
    if (!Player().GetProfile().tutorialComplete) return Views().Show(menu::views::ChooseTeamScreen);

    // The first screen comes before the popups: one of them is offered only over the home tab.
    OpenFirstScreen();
    // Queued first and therefore lowest in rank, because HandlerForceView takes the last entry.
    PushIf(IsRatePromptDue(), menu::views::RatePopup);
    ShowPromotionalScreens();
    // OpenFirstScreen and the promotional checks read RaceBuilder::gameType, so the reset has to
    // wait until both are done.
    race::RaceBuilder::Reset();
    HandlerForceView();
}

void MainManager::OpenFirstScreen()
{
    // The mode's screen takes the place of the race tab, so these cases return without showing the
    // bottom bar. currentMainScreen still notes the race tab for when the bar comes back.
    const auto reopen = [this](ViewNameType mode, std::string_view title) {
        currentMainScreen = kRaceTab;
        Views().GetView<MainRaceScreen>(menu::views::Main_Race)->ChangeScreen(mode, title);
    };
    switch (race::RaceBuilder::gameType) {
        case GameType::QuickRace:
            return reopen(modes::views::QuickRaceSinglePlayerMain, "Quick Race");
        case GameType::RaceSeries:
            return reopen(modes::views::RaceSeriesMain, "Race Series");
        case GameType::Ladder:
            return reopen(modes::views::LadderSinglePlayerMain, "Ladder");
        case GameType::SpecialEvents:
            return reopen(modes::views::SpecialEventsMain, "");
        case GameType::Career:
            return ReturnToCareer();
        case GameType::QuickRaceMp:
            services::Rooms().LeaveRoom();
            currentMainScreen = kOnlineTab;
            break;
        default:
            currentMainScreen = kHomeTab;
    }
    // The bar opens the current tab.
    Views().Show(menu::views::Bottom_Bar_Main);
}

void MainManager::OfferSaveChoice()
{
    // While the handle is set, a repeated request starts no second wait.
    if (!saveChoiceRoutine) saveChoiceRoutine = StartRoutine(PutSaveChoice());
}

engine::Routine MainManager::PutSaveChoice()
{
    co_await engine::Until(IsNothingAtStake);
    // The wait can be long, and meanwhile the choice may have been settled or the player signed
    // out, so both are checked again.
    if (IsSaveChoicePending() && Account::SignedIn()) Views().Show(menu::views::ChooseDataScreen);
}

// Replays the path through the map to the current team, so that going back leads from the career
// screen to the map and from there to the home tab. OnBackFromMap is set here because no tab
// opened the map this time.
void MainManager::ReturnToCareer()
{
    EnterMap();
    OnMapTeamClick(Player().GetCareerData().currentTeam);
    OnBackFromMap = [] { SelectTab(kHomeTab); };
    CheckCareerDialog();
}

// Later entries outrank earlier ones, and at most one of the last three is added. With a won box,
// a daily reward and FuellPopup all due, the queue ends in FuellPopup and only that shows. The box
// keeps its stored key, so it can be offered at a later arrival.
void MainManager::ShowPromotionalScreens()
{
    PushIf(WonLootBox().has_value(), menu::views::WinLootBoxPopup);
    if (race::RaceBuilder::gameType != GameType::Career) CheckDailyReward();
    if (PushIf(Player().CanShowFuellPopup(), menu::views::FuellPopup)) return;
    if (PushIf(Player().CanShowJoinDiscord(), menu::views::JoinDiscordPopup)) return;
    PushIf(Player().CanShowAdOffer() && IsVisible(menu::views::Main_Home),
           menu::views::AdOfferPopup);
}

void MainManager::CheckDailyReward()
{
    // The badge is set whether or not the popup gets its turn, so a reward outranked by another
    // popup stays marked.
    SetNeedToClaimDailyReward(Player().GetProfile().dailyReward.IsDue());
    PushIf(needToClaimDailyReward, menu::views::DailyReward);
}

bool MainManager::PushIf(bool due, ViewNameType popup)
{
    if (due) forceView.push_back(popup);
    return due;
}

// Only the popup that gets its turn is recorded as shown; those it outranks keep their flags and
// can be due again later.
void MainManager::HandlerForceView()
{
    if (forceView.empty()) return;
    const ViewNameType popup = forceView.back();
    switch (popup) {
        case menu::views::WinLootBoxPopup:
            // This popup is queued only when WonLootBox() had a value, which is what allows the
            // dereference. The key is deleted afterwards, because WonLootBox() still has to read
            // it here.
            Views().GetView<WinLootBoxPopup>(popup)->SetData(*WonLootBox());
            return engine::Prefs().DeleteKey(kWonLootBoxKey);
        case menu::views::DailyReward:
            return ShowDailyReward();
        case menu::views::RatePopup:
            // A higher rateLevel moves the time of the next prompt further out, and showFirstTime
            // switches IsRatePromptDue from counting races to the clock.
            ++Player().rateLevel;
            Player().GetRateData().showFirstTime = true;
            Player().SaveRate();
            break;
        case menu::views::FuellPopup:
            Player().showFuellPopup = true;
            break;
        case menu::views::JoinDiscordPopup:
            Player().showJoinDiscord = true;
            break;
        case menu::views::AdOfferPopup:
            Player().showAdOffer = true;
            break;
        default:
            return;
    }
    Views().Show(popup);
}

void MainManager::ShowDailyReward()
{
    Views().Show(menu::views::DailyReward);
    MainTopBar::Get().AdBackButtonFunction([] { Views().Hide(menu::views::DailyReward); });
    MainTopBar::Get().ChangeMiddle("Daily Reward");
}

void MainManager::SetNeedToClaimDailyReward(bool need)
{
    needToClaimDailyReward = need;
    dailyRewardsBadge->ShowNotification(need);
}

void MainManager::SetNeetToClaimJobs(bool need)
{
    needToCalimJobs = need;
    badgeQuest->ShowNotification(need);
}

void MainManager::ShowTab(ViewNameType tab)
{
    Views().Show(tab, ANIMATION_CATEGORY_BUTTON_PRESS, ANIMATION_SCALE);
    Views().Show(menu::views::Bottom_Bar_Main);
}

void MainManager::HideTab(ViewNameType tab)
{
    Views().Hide(tab, ANIMATION_CATEGORY_BUTTON_PRESS, ANIMATION_SCALE);
    Views().Hide(menu::views::Bottom_Bar_Main);
}

void MainManager::HideRaceScreenWithDealy(ViewNameType viewName)
{
    // viewName is captured by value, because the callback runs 0.3 seconds later, when this call
    // has long returned.
    StartRoutine(engine::CallAfter(kTabReturnSeconds, [viewName] { ShowTab(viewName); }));
}

bool MainManager::CanSwipe() const
{
    return currentMainScreen != kStoreTab && IsVisible(menu::views::Bottom_Bar_Main) &&
           !cameraController->canMove && !MainTopBar::Get().HasOpenScreens();
}

void MainManager::EnterMap()
{
    ShowMap();
    Views().Hide(menu::views::Bottom_Bar_Main);
}

void MainManager::OnMapTeamClick(int team)
{
    LeaveMap();
    Views()
        .GetView<modes::CareerScreen>(modes::views::CareerScreen)
        ->SetData(modes::BuildOpponent::GetCareerTeam(team), team);
    MainTopBar::Get().AdBackButtonFunction({this, &MainManager::BackFromCareerScreen});
}

void MainManager::BackFromCareerScreen()
{
    ShowMap();
    Views().Hide(modes::views::CareerScreen);
}

void MainManager::OnMapBackButtonClicked()
{
    // Whoever opens the map has to set OnBackFromMap before this button can be pressed.
    OnBackFromMap();
    LeaveMap();
    Views().Show(menu::views::Bottom_Bar_Main);
    MainTopBar::Get().ChangeTopLeftButtons(false, nullptr);
}

void MainManager::ShowMap()
{
    // Without this, a map reopened within a second of leaving it would be switched off by the
    // timer still pending from LeaveMap.
    hideMapRoutine.Stop();
    cameraController->canMove = true;
    map.SetActive(true);
    buttonBackMap->Self().SetActive(true);
    Views().Hide(core::views::Top_Bar);
    Views().Hide(menu::views::Background);
}

/// The map stays until the background has faded in over it.
void MainManager::LeaveMap()
{
    cameraController->canMove = false;
    buttonBackMap->Self().SetActive(false);
    Views().Show(core::views::Top_Bar);
    Views().Show(menu::views::Background);
    hideMapRoutine.Stop();
    hideMapRoutine =
        StartRoutine(engine::CallAfter(kHideMapSeconds, {this, [this] { map.SetActive(false); }}));
}

void MainManager::CheckCareerDialog()
{
    const int chapter = modes::CareerStory::Get().GetDueChapter();
    if (chapter >= 0)
        Views().GetView<modes::StoryScreen>(modes::views::StoryScreen)->SetData(chapter);
}

}  // namespace menu
