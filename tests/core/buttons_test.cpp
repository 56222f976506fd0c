/*
 * Drives the button components through taps, drags and holds on small scenes built from inline
 * markup. Get finds a component by the id of its item, and listeners count or collect what the
 * component reports. The tests are mostly about what must not happen: double reports, clicks from
 * a drag, or input that stays on after a button is disabled.
 */
#include "core/buttons/brask_button_long_press.h"
#include "core/buttons/brask_controller_button.h"
#include "core/buttons/buy_buttons.h"
#include "core/buttons/group_buttons_selector.h"
#include "core/buttons/index_buttons.h"
#include "core/model/currency.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/screens_fixture.h"
#include "engine/storage/storage.h"
#include "services/platform.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Buttons = ScreensFixture;

std::string Saved(std::string_view key)
{
    std::string saved;
    // The reader accepts a value only if it is not empty; without one, the result is an empty
    // string.
    engine::LocalSave().Read(key, [&](std::string_view json) { return !(saved = json).empty(); });
    return saved;
}

class ClickCounter : public ViewComponenet {
public:
    // Runs at each enabling, so Listen has to end with the screen's active time, or clicks would
    // be counted twice after a second Show.
    void OnEnable() override { button->Listen(this, &ClickCounter::Count); }
    void Count() { ++clicks; }

    engine::Ref<BraskButton> button;
    int clicks = 0;

    SCENE_FIELDS(button)
};
// Makes the class available to Script.type under its name; the scene field is filled from the item
// with the id button.
REGISTER_COMPONENT(ClickCounter);

TEST_F(Buttons, AScreenHearsItsButtonOnceAndOnlyWhileItIsOn)
{
    Build(R"(Screen { id: screen; Script.type: "ClickCounter" } PrimaryButton { id: button })");
    auto& screen = Get<ClickCounter>("screen");
    // Not counted, because the screen has not been shown yet.
    Tap("button");
    screen.Show();
    screen.Hide();
    screen.Show();
    Tap("button");
    EXPECT_EQ(screen.clicks, 1);

    screen.button->AddListener({&screen, &ClickCounter::Count});
    screen.button->AddListener({&screen, &ClickCounter::Count});
    // Equal listeners are not merged and one removal takes away one of them: the screen's own plus
    // two, less one, leaves two. The next tap thus goes from 1 to 3.
    screen.button->RemoveListener({&screen, &ClickCounter::Count});
    Tap("button");
    EXPECT_EQ(screen.clicks, 3);

    screen.button->MakeInteractable(false);
    TapAt({60, 25});
    EXPECT_EQ(screen.clicks, 3);
}

TEST_F(Buttons, AScrollButtonIgnoresTheEndOfADrag)
{
    Build(R"(CardButton { id: card; Script.type: "BraskButtonScroll" })");
    int clicks = 0;
    Get<BraskButton>("card").AddListener([&] { ++clicks; });
    // Starts and ends with a press and a release like a tap does, but the movement between them
    // must cancel the click.
    Drag({20, 50}, {200, 50});
    EXPECT_EQ(clicks, 0);
    Tap("card");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, JoiningDiscordSavesTheQuestWithTheFlagAndOutlivesItsPopup)
{
    services::Platform& platform = services::Platform::Current();
    platform.links.discordApp = "app://invite";
    platform.links.discordWeb = "https://example.org/invite";
    Build("CoomingSoonPopup {}");
    Player().GetProfile().tutorialComplete = true;
    Views().Show(core::views::CoomingSoonPopup);
    Tap("Join Discord");
    // Long enough for the popup to close while the work it started runs on.
    RunSeconds(1.2f);

    EXPECT_FALSE(Views().GetView(core::views::CoomingSoonPopup)->IsActive());
    EXPECT_THAT(static_cast<services::DetachedShell&>(*platform.shell).openedUrls,
                ElementsAre("app://invite", "https://example.org/invite"));
    // Read back from storage, not from memory: the flag and the finished quest must both be
    // written, or a restart could lose one of them.
    EXPECT_THAT(Saved("Profile"), HasSubstr(R"("joinDiscord":true)"));
    EXPECT_THAT(Saved("Jobs"), HasSubstr(R"("needToClaim":true)"));
}

TEST_F(Buttons, BuyButtonsShowTheCurrenciesThatArePriced)
{
    Build("BuyButton { id: single } BuyButtonBoth { id: both; y: 100 }");
    Get<BuyButton>("single").SetData(BuyType::Brask_Coins, 5500);
    EXPECT_EQ(TextOf("tag"), "5,500");
    EXPECT_EQ(root.Find("tag").As<ui::Image>().GetSprite(), "Currency/Brask_Coins");

    Get<BuyButtonBoth>("both").SetData(1200, 7);
    EXPECT_TRUE(Shows("1,200") && Shows("7"));
    // With no price at all, both amounts vanish and the single tag stays with an empty text and
    // the coin picture, so an old price cannot linger.
    Get<BuyButtonBoth>("both").SetData(0, 0);
    EXPECT_FALSE(Shows("1,200"));
    EXPECT_EQ(TextOf("singleObj"), "");
    EXPECT_EQ(root.Find("singleObj").As<ui::Image>().GetSprite(), "Currency/Brask_Coins");
}

TEST_F(Buttons, AGroupReportsEachNewSelectionAndMovesItsMarker)
{
    Build(R"(GroupButtons { id: group; labels: ["One", "Two"] })");
    std::vector<int> selections;
    auto& group = Get<GroupButtonsSelector>("group");
    // -1 selects nothing. The second SetData must replace this callback, or selections would be
    // noted twice.
    group.SetData([&](int index) { selections.push_back(index); }, -1);
    group.SetData([&](int index) { selections.push_back(index); }, 0);
    for (const char* tab : {"One", "Two", "Two"}) {
        Tap(tab);
    }
    RunSeconds(0.5f);
    // Index 0 is chosen by SetData and again by the tap on One, yet reported once; the second tap
    // on Two adds nothing either.
    EXPECT_THAT(selections, ElementsAre(0, 1));
    EXPECT_GT(root.Find("containerSelected").Get<float>("x"), 150);
}

TEST_F(Buttons, HoldingReportsOneLongPressAndRaisesThePedal)
{
    Build(R"(PrimaryButton { id: pedal
                             Script.type: "BraskButtonLongPress, BraskControllerButton" })");
    int longPresses = 0;
    std::vector<float> inputs;
    Get<BraskButtonLongPress>("pedal").SetData([&] { ++longPresses; });
    Get<BraskControllerButton>("pedal").AddListener([&](float input) { inputs.push_back(input); });
    // A short tap followed by a wait: the release must stop the count towards a long press.
    Tap("pedal");
    RunSeconds(1);
    EXPECT_EQ(longPresses, 0);
    EXPECT_EQ(inputs.back(), 0);

    // Pressed and not released, so the hold lasts through the rest of the test.
    Press("pedal");
    RunSeconds(1.5f);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(inputs.back(), 1);

    inputs.clear();
    root.Find("pedal").As<ui::Button>().SetInteractable(false);
    RunFrames();
    root.Find("pedal").As<ui::Button>().SetInteractable(true);
    RunFrames();
    // Disabling the held pedal drops its input to 0 once, and enabling it again must not raise it
    // while the old press goes on.
    EXPECT_THAT(inputs, ElementsAre(0));
}

}  // namespace
}  // namespace core
