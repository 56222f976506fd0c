/*
 * Opens the hub's popups and follows each button to what it grants, costs or opens. Many checks
 * read the stored save instead of the live profile, because a reward or a price has to survive a
 * restart right after the tap. A single sum over the profile shows whether a loot box paid,
 * whatever prizes it drew. Links are not opened but collected by the platform's detached shell.
 */
#include "base/random.h"
#include "core/model/drop_prize.h"
#include "core/model/fuel_type.h"
#include "hub_fixture.h"
#include "menu/model/views.h"
#include "menu/popups/special_event_popups.h"
#include "menu/popups/winner_tournament_popup.h"
#include "menu/rewards/doubling_popups.h"
#include "modes/model/special_events/special_event_rules.h"
#include "modes/model/views.h"
#include "services/platform.h"

namespace menu {
namespace {

using garage::LootBoxType;

/// Rises with every prize of a loot box.
double Wealth(core::Profile profile)
{
    double sum = profile.coinsAmount + profile.braskCoinsAmount;
    for (const auto kind : base::EnumValues<core::DropPrize>()) {
        // A kind without a counter of its own gives null and is skipped; both sorts of coins are
        // already in the sum.
        if (const int* count = profile.ItemCount(kind)) sum += *count;
    }
    return sum;
}

class Popups : public HubTest {
protected:
    void EnterWithWonBox()
    {
        // A won box lies in the inventory before its popup appears, and the preference names the
        // kind to show. Both are needed.
        engine::Prefs().SetInt("LootBox", static_cast<int>(LootBoxType::Rare));
        profile.inventory.LootBoxes(LootBoxType::Rare) = 1;
        player.SaveAll();
        EnterHub();
    }

    void Win() { player.GetSpecialEventsData()->UpdateData(true); }

    void EnterEventWithWins(int wins)
    {
        // Room for the cars that the event may give in addition to the first one.
        profile.garageSpot = 6;
        EnterHub();
        modes::AdvanceSpecialEvent();
        for (int race = 0; race < wins; ++race) {
            // Comes before each win, so that the event goes on to its next race.
            player.GetSpecialEventsData()->Continue();
            Win();
        }
    }

    static std::vector<std::string>& OpenedLinks()
    {
        // The cast to a reference throws if the platform has another shell. The returned list is
        // the shell's own, so it grows with later taps.
        return dynamic_cast<services::DetachedShell&>(*services::Platform::Current().shell)
            .openedUrls;
    }
};

TEST_F(Popups, AWonBoxStaysUnlessItIsOpened)
{
    EnterWithWonBox();
    const double before = Wealth(profile);
    Open("Send to inventory");
    EXPECT_EQ(profile.inventory.LootBoxes(LootBoxType::Rare), 1);
    EXPECT_EQ(Wealth(profile), before);
}

TEST_F(Popups, ClosingAnOpenedBoxClaimsItsPrizesOnce)
{
    EnterWithWonBox();
    const double before = Wealth(profile);
    // Tapped without waiting for the popup to settle, so Escape arrives soon after the box was
    // opened.
    Tap("Open now");
    GoBack();
    EXPECT_EQ(Stored().profile.inventory.LootBoxes(LootBoxType::Rare), 0);
    const double after = Wealth(Stored().profile);
    // A Rare box holds two prizes of at least one each, so the sum grows by 2 or more.
    EXPECT_GE(after, before + 2);

    // Hiding the popup again must not claim the prizes a second time.
    core::Views().Hide(menu::views::WinLootBoxPopup);
    EXPECT_EQ(Wealth(profile), after);
}

TEST_F(Popups, TheChampionsPrizesAreSavedAtOnce)
{
    const engine::Object popup = Instantiate("import menu\nWinnerTournamentPopup {}");
    // The draws are scripted before SetData, which uses them to pick the prizes. No time runs
    // between that call and the reading of the save, so saving cannot be put off to a later frame.
    const base::ScriptedRandom draws{1, 0, 0, 2};
    popup.GetComponent<menu::WinnerTournamentPopup>()->SetData();
    core::Profile stored = Stored().profile;
    EXPECT_EQ(stored.inventory.LootBoxes(LootBoxType::Legendary), 1);
    EXPECT_EQ(stored.inventory.GasTickets(core::FuellType::Premium), 1);
    EXPECT_EQ(stored.perfectLaunch, 2);
}

TEST_F(Popups, TheDoublingPopupsWriteBothAmountsWithoutGrouping)
{
    using enum DailyRewardPrizeType;
    for (const std::string_view popup : {"DoubleWithAdPopup", "DoubleAdOfferPopup"}) {
        // Doubled braces are fmt's way of writing a single one.
        const engine::Object view =
            Instantiate(fmt::format("import menu\nDoublingPopup {{ Script.type: \"{}\" }}", popup));
        view.GetComponent<menu::DoubleAdOfferPopup>()->SetData(
            {{.type = Coins, .amount = 1500}, {.type = DynoTickets, .amount = 0}});
        RunFrames(1);
        EXPECT_TRUE(Shows("x1500")) << popup;
        EXPECT_TRUE(Shows("x3000")) << popup;
        // The amounts have no thousands separator here, unlike the coins in the top bar. An amount
        // of 0 is still written.
        EXPECT_FALSE(Shows("x1,500")) << popup;
        EXPECT_TRUE(Shows("x0")) << popup;
        // The first popup has to go before the next round, or its texts would satisfy the checks
        // meant for the second one.
        view.Destroy();
        RunFrames(1);
    }
}

TEST_F(Popups, AChampionshipNeedsATicketAndSavesItsCost)
{
    EnterHub();
    Open("raceTab");
    Open("championsButton");
    Open("EnterChampionsPopup > Enter");
    EXPECT_TRUE(Shows("You don't have tickets!"));
    // A refusal must not cost any fuel.
    EXPECT_EQ(player.GetCars().GetCurrentCar().fuellAmount, 100);

    profile.inventory.ticketsTournament = 2;
    // The popup has stayed open, so the same button works once there are tickets. Entering takes
    // one ticket of 2 and 30 of the 100 units of fuel.
    Open("EnterChampionsPopup > Enter");
    EXPECT_TRUE(IsOpen(modes::views::ChampionsSinglePlayerMain));
    EXPECT_EQ(Stored().profile.inventory.ticketsTournament, 1);
    EXPECT_EQ(Stored().cars.GetCurrentCar().fuellAmount, 70);
}

TEST_F(Popups, CarsTakenFromAnEventAreSavedWithIt)
{
    EnterEventWithWins(8);
    const auto popup = core::Views().GetView<menu::SpecialEventsClaimCarPopup>(
        menu::views::SpecialEventsClaimCarPopup);
    popup->SetData({"Items/Trophy"});
    Open("Keep racing");
    // Racing on risks the car that was offered: the decision is saved and the garage still holds
    // one car.
    EXPECT_EQ(Stored().specialEvents->raceStatus, modes::SpecialEventsRaceStatus::Continue);
    EXPECT_EQ(Stored().cars.Count(), 1);

    Win();
    popup->SetData({"Items/Trophy", "Items/Trophy"});
    Open("Take the cars");
    EXPECT_TRUE(Shows("All cars were added in your garage."));
    EXPECT_EQ(Stored().specialEvents->raceStatus, modes::SpecialEventsRaceStatus::ClaimedCar);
    // The player's own car and the two that were taken.
    EXPECT_EQ(Stored().cars.Count(), 3);
}

TEST_F(Popups, AllThreeEventCarsAreSavedBeforeTheSceneChanges)
{
    EnterEventWithWins(10);
    core::Views()
        .GetView<menu::SpecialEventsWonAllCarsPopup>(menu::views::SpecialEventsWonAllCarsPopup)
        ->SetData({});
    // Tapped without settling, because the three cars must be in the save, making four, before the
    // next scene loads.
    Tap("See my cars");
    EXPECT_EQ(Stored().cars.Count(), 4);
}

TEST_F(Popups, RatingAsksForAReviewFirstAndThenOpensTheStore)
{
    services::Platform::Current().links.storePage = "https://store.example/holeshot";
    player.countRaceForRate = 5;
    EnterHub();
    Open("RatePopup > Rate");
    EXPECT_TRUE(Stored().rateData.pressOnRateButton);
    // The first rating asks for a review inside the game, so no link may be opened yet.
    EXPECT_THAT(OpenedLinks(), testing::IsEmpty());

    GoBack();
    Open("settingsButton");
    GoBack();
    // The settings are opened twice on purpose: one press of the button must still open the link
    // only once.
    Open("settingsButton");
    Open("rateButton");
    EXPECT_THAT(OpenedLinks(), testing::ElementsAre("https://store.example/holeshot"));
}

TEST_F(Popups, TheBannerOffersTheFreeBoxAndThenTheCommunityOnce)
{
    services::Platform::Current().links = {.discordApp = "chat://crew",
                                           .discordWeb = "https://crew"};
    // Few frames a second keep the long waits short: a minute takes 300 frames.
    SetFramesPerSecond(5);
    EnterHub();
    const double before = Wealth(profile);
    RunSeconds(60);
    Tap("bannerButton");
    Tap("Collect reward");
    Open("OpenLootBoxPopup > claimButton");
    EXPECT_GT(Wealth(Stored().profile), before);
    // A day has 86400 seconds; the lower limit allows for the time that passes after the claim.
    EXPECT_GT(core::SecondsUntil(Stored().profile.iapData.freeLootBoxTimer), 86000);

    RunUntil(
        "the invitation", [this] { return Shows("Join the community on Discord"); }, 61);
    EXPECT_TRUE(Stored().jobsDatas.at(base::Index(JobsType::JoinDiscord)).needToClaim);
    Tap("bannerButton");
    RunSeconds(2);
    // The link for the app is tried first, and the one for the web follows within the two seconds.
    EXPECT_THAT(OpenedLinks(), testing::ElementsAre("chat://crew", "https://crew"));
}

}  // namespace
}  // namespace menu
