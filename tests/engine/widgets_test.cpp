/*
 * Drives the UI widgets as a player would and checks what their handles report. Build wraps QML
 * items in a root and runs a frame, Get turns an id into a typed handle, and the tests then tap,
 * drag, type or set values from code. Callbacks collect into local counters or lists, which show
 * both what was reported and what was kept silent. Waiting between steps matters, since fades,
 * scrolling and clips take time.
 */
#include "engine/time/time.h"
#include "engine/ui/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "engine/ui/view.h"
#include "support/game_test.h"
#include "support/screen_reader.h"

namespace ui {
namespace {

using testing::ElementsAre;

class Widgets : public support::GameTest {
protected:
    void Build(const std::string& items)
    {
        root = Instantiate("import QtQuick\nimport Kit\nItem {\n" + items + "\n}");
        RunFrames();
    }

    template <class Handle>
    Handle Get(std::string_view id) const
    {
        return root.Find(id).As<Handle>();
    }

    engine::Object root;
};

TEST_F(Widgets, TextKeepsItsSourceAndShowsLiteralsAsWritten)
{
    Build("Amount { id: price }");
    const auto price = Get<Text>("price");
    price.SetText("<b>1,000</b>");
    const float styledWidth = price.PreferredWidth();
    EXPECT_EQ(price.GetText(), "<b>1,000</b>");
    price.SetLiteral("<b>1,000</b>");
    // As a literal the tags are drawn as characters, so the text becomes wider than the bold
    // number alone.
    EXPECT_GT(price.PreferredWidth(), styledWidth);
}

TEST_F(Widgets, AMissingPictureIsAnErrorEvenWhileHidden)
{
    Build("Picture { id: picture; visible: false }");
    // The errors come from setting the picture, not from drawing it, so a hidden image reports
    // them too.
    Get<Image>("picture").SetSprite("Glyphs/no-such-glyph");
    Get<Image>("picture").SetSprite("../ui/LoadingScreen");
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(Widgets, AViewIsOnWithinShowAndStaysVisibleButDeafWhileItHides)
{
    Build(R"(Screen { id: page; viewCategory: "Main"; viewName: "Dyno" })");
    const auto page = Get<View>("page");
    // With game time stopped, the fades must still run to their end.
    engine::time::SetScale(0);
    View::Show("Main", "Dyno");
    EXPECT_TRUE(page.ActiveSelf());
    RunSeconds(0.5f);
    EXPECT_EQ(page.Get<float>("opacity"), 1);

    page.Hide();
    EXPECT_TRUE(View::IsVisible("Main", "Dyno"));
    EXPECT_FALSE(page.Get<bool>("enabled"));
    // Showing again in the middle of hiding must cancel the hide; otherwise the view would switch
    // off during the wait.
    page.Show();
    RunSeconds(0.5f);
    EXPECT_TRUE(page.ActiveSelf() && page.Get<bool>("enabled"));

    page.Hide();
    RunSeconds(0.5f);
    EXPECT_FALSE(View::IsVisible("Main", "Dyno"));
    // Switching on directly, without Show, must not leave the view at the opacity where its
    // fade-out ended.
    page.SetActive(true);
    EXPECT_EQ(page.Get<float>("opacity"), 1);
}

TEST_F(Widgets, EscapeGoesBackFromTheTopmostScreenAndNeverThroughAModalOne)
{
    Build(R"(
        BackButton { id: back }
        Popup { id: first; viewName: "A"; closeButton.onClicked: hide() }
        Popup { id: second; viewName: "B"; closeButton.onClicked: hide() }
        Popup { id: forced; viewName: "C"; closable: false })");
    int backs = 0;
    Get<Button>("back").OnClick().Add([&] { ++backs; });
    const auto escape = [this] {
        // Waits before and after the key so that a view is not caught halfway through showing or
        // hiding.
        RunSeconds(0.3f);
        TapKey("Escape");
        RunSeconds(0.3f);
    };

    // "second" is shown before "first", so the order of showing, not of declaration, puts "first"
    // on top.
    Get<View>("second").Show();
    Get<View>("first").Show();
    escape();
    EXPECT_FALSE(Get<View>("first").IsVisible());
    EXPECT_TRUE(Get<View>("second").IsVisible());
    escape();
    // It cannot be closed, so Escape stops at it and does not reach the back button behind it.
    Get<View>("forced").Show();
    escape();
    EXPECT_EQ(backs, 0);
    Get<View>("forced").Hide();
    escape();
    EXPECT_EQ(backs, 1);
}

TEST_F(Widgets, TogglesOfAGroupExcludeEachOther)
{
    Build(R"(TabRow { id: tabs
        TabButton { id: one; text: "One"; group: tabs; checked: true }
        TabButton { id: two; text: "Two"; group: tabs } })");
    std::vector<bool> changes;
    Get<Toggle>("one").OnValueChanged().Add([&](bool on) { changes.push_back(on); });
    Tap("Two");
    // Tapping the toggle that is on leaves it on.
    Tap("Two");
    EXPECT_EQ(Get<ToggleGroup>("tabs").ActiveToggle(), Get<Toggle>("two"));
    // Turns "two" off through the group but reports nothing, so the list still holds just the
    // change from the first tap.
    Get<Toggle>("one").SetOnWithoutNotify(true);
    EXPECT_FALSE(Get<Toggle>("two").IsOn());
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(Widgets, ASliderClampsAndReportsChangesFromCodeAndFromThePlayer)
{
    Build("Slider { id: slider; to: 10; stepSize: 1 }");
    const auto slider = Get<Slider>("slider");
    std::vector<float> values;
    slider.OnValueChanged().Add([&](float value) { values.push_back(value); });
    // 99 is clamped to 10, and the tap in the middle gives 5. The 8 is set silently, but the new
    // range clamps it to 3 and reports that.
    slider.SetValue(99);
    TapWithin("slider", {0.5f, 0.5f});
    slider.SetValueWithoutNotify(8);
    slider.SetRange(0, 3);
    EXPECT_THAT(values, ElementsAre(10, 5, 3));
}

TEST_F(Widgets, InputDropdownAndColorPickerTakeThePlayersChoice)
{
    Build(R"(Column { Input { id: name; maximumLength: 4 } Dropdown { id: role }
                      ColorPicker { id: picker } })");
    Tap("name");
    Type("Vargas");
    EXPECT_EQ(Get<Input>("name").GetText(), "Varg");

    Get<Dropdown>("role").SetOptions({"Member", "Leader"});
    Tap("role");
    Tap("Leader");
    EXPECT_EQ(Get<Dropdown>("role").GetValue(), 1);

    base::Color picked;
    Get<ColorPicker>("picker").OnValueChanged().Add([&](base::Color color) { picked = color; });
    // Two thirds along the hues is 240 degrees, which is blue.
    TapWithin("colorHues", {0.5f, 2.0f / 3});
    EXPECT_GT(picked.b, 0.9f);
    EXPECT_LT(picked.r, 0.1f);
}

TEST_F(Widgets, AColorPickerCommitsOnceWhenADragEnds)
{
    Build("ColorPicker { id: picker; width: 320; height: 220 }");
    const auto picker = Get<ColorPicker>("picker");
    int changes = 0;
    int commits = 0;
    picker.OnValueChanged().Add([&](base::Color) { ++changes; });
    picker.OnCommit().Add([&] { ++commits; });

    Drag(*support::PressPointOf("colorShades", {0.1f, 0.1f}),
         *support::PressPointOf("colorShades", {0.9f, 0.9f}));
    EXPECT_GT(changes, 1);
    EXPECT_EQ(commits, 1);

    // A colour set from code is not a commit, while a single tap by the player is one.
    picker.SetColor(base::kWhite);
    EXPECT_EQ(commits, 1);
    TapWithin("colorHues", {0.5f, 0.5f});
    EXPECT_EQ(commits, 2);
}

TEST_F(Widgets, DraggingAListScrollsItInsteadOfClicking)
{
    // A click would rename the list, so its unchanged name below shows that the drag did not
    // click.
    Build(R"(ScrollView { id: list; width: 300; height: 300; spacing: 0; emptyText: "Nothing"
        Repeater { id: rows; model: 10; CardButton { height: 100; onClicked: list.objectName = "clicked" } } })");
    const auto list = Get<ScrollView>("list");
    EXPECT_FALSE(Shows("Nothing"));
    Drag({100, 280}, {100, 40});
    RunSeconds(3);
    EXPECT_GT(list.GetOffset(), 100);
    EXPECT_EQ(list.Name(), "list");

    list.SetPosition(1);
    // Ten rows of 100 less the 300 that are visible leave 700 to scroll.
    EXPECT_EQ(list.GetOffset(), 700);
    root.Find("rows").Set("model", 0);
    RunFrames(2);
    EXPECT_TRUE(Shows("Nothing"));
}

TEST_F(Widgets, AListThatChangesShapeKeepsTheItemInItsMiddleAndOneAtItsStartStaysThere)
{
    Build(R"(ScrollView { id: list; width: 600; height: 200; horizontal: true
        Repeater { model: 12; Text { width: list.height; height: list.height; text: `Card ${index}` } } }
        ScrollView { id: rows; y: 300; width: 300; height: 200; spacing: 0
            Repeater { model: 12; Text { width: 300; height: 50; text: `Row ${index}` } } })");
    const auto list = Get<ScrollView>("list");
    const auto rows = Get<ScrollView>("rows");
    // A card of 200 and a gap of 8 take 208, so the middle of card 7 is near 1560; less half the
    // list's width, that is an offset of 1260.
    list.SetOffset(7.5f * 208 - 300);
    RunFrames();
    ASSERT_TRUE(Shows("Card 7"));

    list.Set("height", 120.f);
    rows.Set("height", 120.f);
    RunFrames(2);
    EXPECT_TRUE(Shows("Card 7"));
    // At the new height a card and its gap take 128, so the offset is near 660.
    EXPECT_NEAR(list.GetOffset(), 7.5f * 128 - 300, 8);  // The gaps between cards keep their size.
    EXPECT_EQ(rows.GetOffset(), 0);
}

TEST_F(Widgets, APanelBlocksWhatItCoversButNotTheControlOrListThatItIsIn)
{
    // The outer panel covers x from 200 to 300, the right third of the list. The inner one lies
    // within the row itself and must let taps and the wheel through to it and to the list.
    Build(R"(ScrollView { id: list; width: 300; height: 300
                 Tappable { id: row; width: 300; height: 900; Panel { anchors.fill: parent } } }
             Panel { x: 200; width: 100; height: 300 })");
    int clicks = 0;
    Get<Button>("row").OnClick().Add([&] { ++clicks; });
    TapAt({250, 100});
    TurnWheel({250, 100}, -3);
    RunSeconds(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Get<ScrollView>("list").GetOffset(), 0);

    TapAt({100, 100});
    TurnWheel({100, 100}, -3);
    RunSeconds(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(Get<ScrollView>("list").GetOffset(), 0);
}

TEST_F(Widgets, AnAnimatorRaisesCuesOnceAndMovesOnToTheNextState)
{
    Build(R"(StateAnimator { id: animator; property int cues: 0
        Clip { name: "In"; next: "Idle"; Cue { at: 0.5; onReached: ++animator.cues } }
        Clip { name: "Idle"; loop: true } })");
    const auto animator = Get<Animator>("animator");
    animator.SetSpeed(2);
    animator.Play("In");
    // At double speed 0.2 seconds play 0.4 of the clip, short of the cue at 0.5. After 0.6 seconds
    // in all, the cue has passed and the clip has given way to Idle.
    RunSeconds(0.2f);
    EXPECT_EQ(animator.Get<int>("cues"), 0);
    RunSeconds(0.4f);
    EXPECT_EQ(animator.Get<int>("cues"), 1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(Widgets, ACountdownFinishesAfterItsSecondsUnlessSwitchedOff)
{
    Build("Countdown { id: lights }");
    const auto lights = Get<Countdown>("lights");
    int finishes = 0;
    lights.OnFinished().Add([&] { ++finishes; });
    lights.Start();
    RunSeconds(2.9f);
    EXPECT_EQ(finishes, 0);
    RunSeconds(2);
    EXPECT_EQ(finishes, 1);

    lights.Start();
    RunSeconds(1);
    // Switching off cancels the countdown: the 4 seconds that follow would have been enough to
    // finish it.
    lights.SetActive(false);
    RunSeconds(4);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace ui
