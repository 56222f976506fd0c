/*
 * Drives screens, toasts, popups, tooltips, tabs and hints through small layouts, mostly built by
 * the fixture and operated by taps, keys and simulated time. Views are shown by name through
 * Views(), and the tests then ask whether a component is active or whether a text can be seen.
 * Because closing and sliding take time, many checks come after RunSeconds. The tablet rule and
 * game events are also tested directly, without a layout.
 */
#include "core/game_event.h"
#include "core/model/toasts.h"
#include "core/popups/base_brask_popup.h"
#include "core/popups/brask_popup.h"
#include "core/popups/hint.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/right_tob_bar.h"
#include "core/screens/tablet_layout.h"
#include "core/screens_fixture.h"
#include "garage/model/views.h"
#include "menu/model/views.h"
#include "online/model/views.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Screens = ScreensFixture;

// Counting Init calls shows whether a screen that is shown again is also initialised again.
class CountingScreen : public ViewComponenet {
public:
    void Init() override { ++inits; }

    int inits = 0;
};
REGISTER_COMPONENT(CountingScreen);

// Its network base class puts this screen in the registry that GetViewMp reads, apart from the one
// behind GetView.
class OnlineScreen : public ViewComponenetNetwork {};
REGISTER_COMPONENT(OnlineScreen);

TEST_F(Screens, TheFirstScreenOfANameWinsAndEachRegistryStandsAlone)
{
    Build(R"(
        Screen { id: first; Script.type: "CountingScreen"; viewName: "Dyno" }
        Screen { id: second; Script.type: "CountingScreen"; viewName: "Dyno" }
        Screen { Script.type: "OnlineScreen"; viewCategory: "Social"; viewName: "Chat" })");
    Views().Show(garage::views::Dyno);
    EXPECT_EQ(Get<CountingScreen>("first").inits, 1);
    EXPECT_TRUE(Get<CountingScreen>("first").IsActive());
    EXPECT_FALSE(Get<CountingScreen>("second").IsActive());
    EXPECT_FALSE(Views().GetView<BaseBraskPopup>(garage::views::Dyno));

    Views().Show(online::views::Chat, true);
    EXPECT_TRUE(Views().GetViewMp(online::views::Chat)->IsActive());
    // Without the flag the name is sought in the other registry, where no Chat exists, so this
    // call and the next find nothing. Exactly two errors must result, in this order.
    Views().Show(online::views::Chat);
    EXPECT_FALSE(Views().GetView(online::views::Chat));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("view-ul Chat in"), HasSubstr("view-ul in")));
}

TEST_F(Screens, ASlidePresetWaitsBeforeItMovesAndStaysForLaterShows)
{
    Build(R"(Screen { id: home; Script.type: "CountingScreen"
                      viewCategory: "Main"; viewName: "Main_Home" })");
    // Time adds up over calls: the second reading below is taken 0.75 s after Show, when the slide
    // is over, while at 0.25 s it has not begun.
    const auto revealAfter = [this](float seconds) {
        RunSeconds(seconds);
        return root.Find("home").Get<float>("reveal");
    };
    Views().Show(menu::views::Main_Home, "Slide", "CardRight");
    EXPECT_EQ(revealAfter(0.25f), 0);
    EXPECT_EQ(revealAfter(0.5f), 1);
    Views().Hide(menu::views::Main_Home);
    RunSeconds(0.5f);
    // No preset is named this time, so a reveal still at 0 after 0.25 s means that the earlier
    // one, with its delay, was kept.
    Views().Show(menu::views::Main_Home);
    EXPECT_EQ(revealAfter(0.25f), 0);
}

TEST_F(Screens, ASecondToastIsLostUntilTheFirstHasGone)
{
    Build("");
    ShowToast(InGameNotificationType::Not_Enough_Coins);
    // This toast is dropped, not queued. The first is still up at 2.4 s and gone at 2.9 s, and
    // Second does not follow it.
    ShowToast("Second");
    RunSeconds(2.4f);
    EXPECT_TRUE(Shows("You don't have enough Zeda Rezaz!"));
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("Zeda Rezaz") || Shows("Second"));
    ShowToast("Third");
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("Third"));
}

TEST_F(Screens, AToastShowsItsMessageAsItWasWrittenNeverStyled)
{
    // The game's screens hand the backend's messages to the toast, and those may carry another
    // player's words, such as a ban's reason.
    Build("");
    // Read as markup, the tags would vanish and the first word inside them would be fully
    // transparent, so finding the message letter for letter shows that it is drawn plain.
    const std::string message = "Banned: <color=#00000000>hidden</color> <b>cheater</b> & co";
    ShowToast(message);
    RunFrames();
    EXPECT_TRUE(Shows(message));
}

TEST_F(Screens, PopupsCloseByTheirButtonsAndByEscape)
{
    Build("InfoPopup { id: info } SamplePopup { id: sample }");
    auto& sample = Get<core::SamplePopup>("sample");
    int oks = 0;
    sample.SetData("Win nine races.", "Daily battle");
    Tap("OK");
    RunSeconds(0.3f);
    EXPECT_FALSE(sample.IsActive());

    // With a callback, OK runs it and leaves the popup open. No title is passed, so the one from
    // the first SetData stays. Escape then closes just the popup opened last.
    sample.SetData([&] { ++oks; }, "Stay.");
    Tap("OK");
    Get<core::InfoPopup>("info").SetData("On top.");
    RunSeconds(0.3f);
    TapKey("Escape");
    RunSeconds(0.3f);
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(Shows("Stay.") && Shows("Daily battle"));
    EXPECT_FALSE(Shows("On top."));
}

TEST_F(Screens, ATooltipShowsWhileItsControlIsHeld)
{
    // The panel ends at 1180 + 100 = 1280, the right edge, so the tooltip has to move left to fit,
    // and its long text has to wrap to stay under 400.
    Build(R"(Panel { id: fuel; x: 1180; width: 100; height: 100
        TooltipArea { content: "Fuel comes back by itself, one unit every ten minutes."
                      showOnEnter: false } })");
    Press("fuel");
    RunSeconds(0.3f);
    const engine::Object tooltip = root.Find("tooltip");
    EXPECT_TRUE(Shows("Fuel comes back"));
    EXPECT_LE(tooltip.Get<float>("x") + tooltip.Get<float>("width"), 1280);
    EXPECT_LT(tooltip.Get<float>("width"), 400);
    Release();
    RunSeconds(0.3f);
    EXPECT_FALSE(Shows("Fuel comes back"));
}

TEST_F(Screens, ATabBarKeepsOneScreenOpen)
{
    Build(R"(
        component Tab: ChoiceButton { Script.type: "RightBarButton"; property string viewName }
        Screen { id: chat; Script.type: "CountingScreen"; viewName: "Chat" }
        Screen { id: friends; Script.type: "CountingScreen"; viewName: "Friends" }
        TabRow { id: buttons; Script.type: "RightBarSocial"
            Tab { text: "Talk"; viewName: "Chat" }
            Tab { text: "Pals"; viewName: "Friends" } })");
    // The second tap on Pals hits the tab that is already open: its screen must neither close nor
    // be initialised again.
    for (const char* tab : {"Talk", "Pals", "Pals"}) {
        Tap(tab);
    }
    EXPECT_FALSE(Get<CountingScreen>("chat").IsActive());
    EXPECT_TRUE(Get<CountingScreen>("friends").IsActive());
    EXPECT_EQ(Get<CountingScreen>("friends").inits, 1);
}

TEST(Tablets, AreSquarishAndLarge)
{
    // The diagonals are 2560 / 264 = 9.7 inches at a ratio of 1.33, then 26.3 inches at 2.22,
    // which is large but too long, and 5.0 inches at 1.78, which is too small.
    EXPECT_TRUE(CheckDeviceDiagonal::IsTablet({2048, 1536}, 264));
    EXPECT_FALSE(CheckDeviceDiagonal::IsTablet({2400, 1080}, 100));
    EXPECT_FALSE(CheckDeviceDiagonal::IsTablet({1920, 1080}, 440));
}

TEST_F(Screens, ATabletWidensItsRowsAndPanels)
{
    ASSERT_TRUE(CheckDeviceDiagonal::IsTablet());
    Build(R"(
        Row { id: layoutGroup; leftPadding: 7 }
        Item { Script.type: "ChangeLayoutProperties"; property real spacing: 40 }
        Item { id: panel; Script.type: "ScaleComponent"; width: 100; height: 50 })");
    // Only the property that was declared, spacing, reaches the row; its padding of 7 is kept.
    EXPECT_EQ(root.Find("layoutGroup").Get<float>("spacing"), 40);
    EXPECT_EQ(root.Find("layoutGroup").Get<float>("leftPadding"), 7);
    EXPECT_EQ(root.Find("panel").Get<float>("width"), 600);
    EXPECT_EQ(root.Find("panel").Get<float>("height"), 50);
}

TEST_F(Screens, AHintShowsOnlyOnce)
{
    Build(
        R"(Item { id: hint; Script.type: "Hint"; property string type: "Gear"; visible: false })");
    Hint& hint = Get<Hint>("hint");
    hint.Show();
    EXPECT_TRUE(hint.Self().ActiveSelf());
    hint.Hide();
    hint.Show();
    EXPECT_FALSE(hint.Self().ActiveSelf());
}

TEST(GameEvents, CallEachListenerOnceFromLastToFirst)
{
    AbstractGameEvent event;
    std::string calls;
    GenericGameEventListener a(event, [&] { calls += 'a'; });
    GenericGameEventListener b(event, [&] { calls += 'b'; });
    a.Subscribe();
    b.Subscribe();
    // Subscribing again neither adds a second call, which would give "aba", nor moves the listener
    // to the end, which would give "ab".
    a.Subscribe();
    event.Raise();
    EXPECT_EQ(calls, "ba");
}

}  // namespace
}  // namespace core
