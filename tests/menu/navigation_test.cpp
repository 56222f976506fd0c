/*
 * Walks through the hub: what opens on entry, swiping between tabs, the top bar's way back and the
 * career map. The tests set counters, dates or the last game type, enter the hub and then look at
 * which views are open. Entering uses up part of that state, which is why several tests enter
 * repeatedly and expect something else the next time. Drags and wheel turns are given in screen
 * pixels.
 */
#include "core/model/race_options.h"
#include "core/model/team_names.h"
#include "core/model/views.h"
#include "engine/scene/scenes.h"
#include "engine/ui/animation.h"
#include "garage/model/views.h"
#include "hub_fixture.h"
#include "menu/bars/main_top_bar.h"
#include "menu/hub/main_manager.h"
#include "menu/model/views.h"
#include "modes/model/views.h"
#include "race/model/race_builder.h"

namespace menu {
namespace {

using core::GameType;

class HubEntry : public HubTest {};

TEST_F(HubEntry, ReopensTheModeThatWasPlayed)
{
    const std::pair<GameType, core::ViewNameType> cases[] = {
        {GameType::QuickRace, modes::views::QuickRaceSinglePlayerMain},
        {GameType::Ladder, modes::views::LadderSinglePlayerMain},
        {GameType::RaceSeries, modes::views::RaceSeriesMain},
        {GameType::SpecialEvents, modes::views::SpecialEventsMain}};
    for (const auto& [mode, screen] : cases) {
        // Set before entering, since the hub reads it then and resets it to None, so that the next
        // entry does not reopen the mode.
        race::RaceBuilder::gameType = mode;
        EnterHub();
        EXPECT_TRUE(IsOpen(screen));
        EXPECT_EQ(race::RaceBuilder::gameType, GameType::None);
        GoBack();
        // Going back must leave the player on the race tab with swiping on again, not merely close
        // the screen.
        EXPECT_TRUE(IsOpen(menu::views::Main_Race) && Hub().CanSwipe()) << base::EnumName(mode);
    }
}

TEST_F(HubEntry, AfterACareerRaceTheWayBackLeadsOverTheMapAndADueDayCanBeClaimed)
{
    player.GetCareerData().careerStoryDatas = {0};
    // An empty date means that the reward is due now. It must not open over the career screen, but
    // stays available from its button.
    profile.dailyReward.nextRewardDate = "";
    race::RaceBuilder::gameType = GameType::Career;
    EnterHub();
    EXPECT_TRUE(IsOpen(modes::views::CareerScreen));
    EXPECT_FALSE(IsOpen(menu::views::DailyReward));
    // The first step back leads to the map, which has no top bar, and the second to the hub.
    GoBack();
    EXPECT_FALSE(IsOpen(core::views::Top_Bar));
    GoBack();
    Open("dailyRewardButton");
    Open("DailyReward > claimButton");
    EXPECT_EQ(Stored().profile.dailyReward.currentDay, 1);
}

TEST_F(HubEntry, ShowsOnePopupEachTimeAndTheLastPushedWins)
{
    // Makes all five popups due at once, so that their order and the limit of one for each entry
    // can be seen.
    player.countRaceForRate = 5;
    engine::Prefs().SetInt("LootBox", static_cast<int>(garage::LootBoxType::Rare));
    profile.inventory.LootBoxes(garage::LootBoxType::Rare) = 1;
    player.countLoseRace = 10;
    player.countRace = 25;
    player.countEnter = 5;

    // The order of appearance. A popup that is due but not shown has to wait for a later entry
    // rather than be lost.
    const std::array order = {menu::views::FuellPopup, menu::views::JoinDiscordPopup,
                              menu::views::AdOfferPopup, menu::views::WinLootBoxPopup,
                              menu::views::RatePopup};
    for (const core::ViewNameType expected : order) {
        EnterHub();
        for (const core::ViewNameType popup : order)
            EXPECT_EQ(IsOpen(popup), popup == expected);
    }
    EXPECT_TRUE(Stored().rateData.showFirstTime);
    // By the sixth entry each has had its turn, and none may come back.
    EnterHub();
    EXPECT_TRUE(std::ranges::none_of(order, IsOpen));
}

TEST_F(HubEntry, PromotionsLeadToWhatTheyPromise)
{
    // These counters make two promotions due: the fuel popup opens on the first entry and the
    // offer on the second.
    player.countLoseRace = 10;
    player.countEnter = 5;
    EnterHub();
    Open("FuellPopup > Refill");
    EXPECT_TRUE(IsOpen(garage::views::RefillMain));
    EnterHub();
    Open("Show me");
    EXPECT_TRUE(IsOpen(menu::views::AdOffer));
}

TEST_F(HubEntry, DailyGrantsAreSavedAndComeOnceADay)
{
    profile.team = core::PlayerTeamNames::ThunderboltTitans;
    EnterHub();
    // A second entry on the same day must add nothing. The count is read from storage, which also
    // proves that the grant was saved.
    EnterHub();
    EXPECT_EQ(Stored().profile.inventory.WOFTickets, 1);

    // Over the next two entries the tickets go from 1 to 3, though three days have passed: missed
    // days are not made up for.
    Clock().Advance(std::chrono::days(3));
    player.isVip = true;
    EnterHub();
    EnterHub();
    EXPECT_EQ(Stored().profile.inventory.WOFTickets, 3);
    EXPECT_EQ(Stored().profile.inventory.repairCarTickets, 1);
}

TEST_F(HubEntry, AnUnfinishedTutorialChoosesATeamOrWithoutACarStartsOver)
{
    profile.tutorialComplete = false;
    EnterHub();
    Open("ChooseTeamScreen > leftArrowButton");
    Open("freeJoinButton");
    EXPECT_EQ(profile.team, core::PlayerTeamNames::PlatinumPanthers);
    EXPECT_TRUE(IsOpen(modes::views::StoryScreen));
    // The story has a typewriter of its own beside that of the team screen.
    EXPECT_NE(engine::scenes::Root().Find("storyText").As<ui::Text>().GetText(), "");

    // Leaves the hub before the garage is emptied, so that no hub is running without a car.
    // Entering it then has to lead back to Boot.
    LoadScene("Boot");
    player.GetCars() = {};
    EnterHub();
    EXPECT_EQ(engine::scenes::CurrentName(), "Boot");
}

class Swiping : public HubTest {
protected:
    /// Whether that drag changes the tab.
    bool Swipes(glm::vec2 by = {200, 0})
    {
        // Compares the tab before and after, so a drag that only moves the screen for a while does
        // not count.
        const int before = Hub().currentMainScreen;
        const glm::vec2 from{540, 130};
        Drag(from, from + by);
        Settle();
        return Hub().currentMainScreen != before;
    }
};

TEST_F(Swiping, NeedsALongFlatDragAndWrapsRoundTheRing)
{
    EnterHub();
    // 125 pixels are too short. The second drag is longer overall, but runs 200 down for 120
    // across and so is not flat enough.
    EXPECT_FALSE(Swipes({125, 0}));
    EXPECT_FALSE(Swipes({120, 200}));
    for (const core::ViewNameType tab :
         {menu::views::Main_Race, menu::views::Main_Multiplayer, menu::views::Main_Store}) {
        Drag({840, 76}, {340, 76});
        Settle();
        // Checks all the tabs, so that the one swiped away has to be closed as well.
        for (const core::ViewNameType other : MainManager::mainScreenTypes) {
            EXPECT_EQ(IsOpen(other), other == tab);
        }
    }
    // The store is open now, and it does not give way to a drag.
    EXPECT_FALSE(Swipes());
}

TEST_F(Swiping, StaysOffWhenSettingsCloseOverAScreenOrTheStore)
{
    EnterHub();
    for (const std::string_view entry : {"questButton", "storeTab"}) {
        Open(entry);
        Open("settingsButton");
        GoBack();
        // Closing the settings must not turn swiping on, because the screen below them is still
        // open or the store is still the current tab.
        EXPECT_FALSE(Hub().CanSwipe()) << entry;
        GoBack();
    }
}

TEST_F(Swiping, IsOffUnderThePopupOfTheChampionshipAndBackAfterIt)
{
    EnterHub();
    Open("raceTab");
    Open("championsButton");
    EXPECT_FALSE(Swipes());
    GoBack();
    // With the popup gone, a drag of the same 200 pixels leads from the race tab back to the home
    // tab.
    Drag({540, 76}, {740, 76});
    EXPECT_EQ(Hub().currentMainScreen, MainManager::kHomeTab);
}

class TopBar : public HubTest {
protected:
    static bool RepairButtonShakes()
    {
        return MainTopBar::Get().Self().Get<ui::Feedback>("repairCarTweener").IsPlaying();
    }
};

TEST_F(TopBar, BackReopensThePanelThatAShortcutDisplaced)
{
    EnterHub();
    Open("parkingLotsButton");
    // The settings take the place of the parking panel. The first step back has to restore the
    // panel and its title, and only the second leads to the hub.
    Open("settingsButton");
    EXPECT_FALSE(IsOpen(garage::views::Parking));
    GoBack();
    EXPECT_TRUE(IsOpen(garage::views::Parking) && !IsOpen(menu::views::Settings));
    EXPECT_EQ(MainTopBar::Get().Self().Find("textMiddle").As<ui::Text>().GetText(), "Parking");
    GoBack();
    EXPECT_TRUE(!IsOpen(garage::views::Parking) && Hub().CanSwipe());
}

TEST_F(TopBar, ARepairEndsTheShakeHoweverOftenItWasStarted)
{
    cars::BoughtCar& car = player.GetCars().GetCurrentCar();
    // Kept so that the repair can be made by assigning the whole car back.
    const cars::BoughtCar repaired = car;
    // CheckCarDamage is true while the car is still fit, so the loop wears it down until it is
    // not.
    while (car.CheckCarDamage())
        car.ReduceCarDamage(false);
    EnterHub();
    // Entering has already checked the buttons; this second check must not start a shake that the
    // repair cannot stop.
    MainTopBar::Get().CheckLeftTopButtons();
    EXPECT_TRUE(RepairButtonShakes());
    Open("raceTab");
    Open("championsButton");
    EXPECT_TRUE(IsOpen(garage::views::CarDamage));

    car = repaired;
    MainTopBar::Get().CheckLeftTopButtons();
    EXPECT_FALSE(RepairButtonShakes());
}

TEST_F(HubTest, TheMapFollowsTheFingerUpToItsEdgesAndZoomsWithinItsBounds)
{
    player.GetCareerData() = {.currentTeam = 6, .careerStoryDatas = {0}};
    EnterHub();
    Hub().EnterMap();
    MainManager::HideTab(menu::views::Main_Home);
    Settle();
    const engine::Object sheet = engine::scenes::Root().Find("sheet");
    const auto centre = [&] { return sheet.Get<glm::vec2>("centre"); };
    const auto magnification = [&] { return sheet.Get<float>("magnification"); };

    const float before = centre().x;
    Drag({300, 700}, {372, 700});
    // 72 pixels move the map by 10 units, as the magnification is 7.2 pixels to a unit. The centre
    // moves against the finger.
    EXPECT_NEAR(centre().x, before - 10, 0.1);
    Drag({10, 700}, {1270, 700});
    // Half the view is 640 pixels wide, so this is the left edge of what is visible. However long
    // the drag, it stops at -120.
    EXPECT_NEAR(centre().x - 640 / magnification(), -120, 0.01);

    TurnWheel({640, 700}, 100);
    RunFrames(2);
    EXPECT_FLOAT_EQ(magnification(), 360.0f / 32);
    TurnWheel({640, 700}, -100);
    RunFrames(2);
    EXPECT_FLOAT_EQ(magnification(), 360.0f / 66);
    // Zooming out widens the view from the middle. From the edge at 7.2 to 360 / 66, the left side
    // would reach about -148, so the centre has to be moved to keep it at -120.
    EXPECT_NEAR(centre().x - 640 / magnification(), -120, 0.01);
}

}  // namespace
}  // namespace menu
