/*
 * Builds small widgets from inline markup, starts them through their components and lets the game
 * run for a set time before reading back text, pictures, colours or offsets. The run times are
 * chosen on either side of a widget's own duration, so the tests catch one that ends early as well
 * as one that ends late or not at all.
 */
#include "core/decorations/custom_motion_title.h"
#include "core/decorations/emoji.h"
#include "core/model/timer_type.h"
#include "core/screens_fixture.h"
#include "core/widgets/counting_numbers.h"
#include "core/widgets/scroll_rect_page_change_listener.h"
#include "core/widgets/text_writer_custom.h"
#include "core/widgets/timer.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Readouts = ScreensFixture;

TEST_F(Readouts, EveryCountEndsOnItsTargetAfterASecond)
{
    Build("CountingAmount { id: coins }");
    SetFramesPerSecond(60);
    // Covers counting up, counting down, a step that is tiny beside its value, and a count with
    // nothing to do.
    const std::tuple<float, float, std::string> counts[] = {
        {1000, 1200, "1,200"}, {50, 0, "0"}, {5'000'000, 5'000'010, "5,000,010"}, {7, 7, "7"}};
    for (const auto& [from, to, text] : counts) {
        Get<CountingNumbers>("coins").StartCount(from, to);
        RunSeconds(0.5f);
        // Halfway through, the target may show only if the count started on it.
        EXPECT_EQ(TextOf("coins") == text, from == to) << text;
        RunSeconds(0.6f);
        EXPECT_EQ(TextOf("coins"), text);
    }
    root.Find("coins").SetActive(false);
    // An inactive object does not wait out the second: the final number has to be there at once,
    // without a frame being run.
    Get<CountingNumbers>("coins").StartCount(0, 1234);
    EXPECT_EQ(TextOf("coins"), "1,234");
}

TEST_F(Readouts, ATimerShowsItsTimeAndFinishesOnlyWhenThatRunsOut)
{
    Build(R"(TimerText { id: timer; prefix: "Ends in" })");
    auto& timer = Get<Timer>("timer");
    int finishes = 0;
    timer.SetTimer(90'000, TimerType::Seconds, [&] { ++finishes; });
    RunFrames();
    // 90,000 seconds are one day and one hour. A moment has already passed, and the rest is
    // rounded down to whole seconds.
    EXPECT_EQ(TextOf("timer"), "Ends in 01d:00h:59m:59s");
    timer.StopTimer();
    RunFrames();
    // Neither stopping nor setting zero counts as running out, so the callback stays silent.
    timer.SetTimer(0);
    RunFrames();
    EXPECT_EQ(finishes, 0);

    // Passes no callback: the one given at the start is kept and called when this second is over.
    timer.SetTimer(1);
    RunSeconds(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(TextOf("timer"), "Ends in 00m:00s");
    timer.SetTimer(60);
    // Taking off more than is left finishes the timer within the call, before another frame.
    timer.ReduceTimer(61);
    EXPECT_EQ(finishes, 2);
}

TEST_F(Readouts, ATimerSetToATimeThatHasPassedShowsItRunOutNotTheTimeBefore)
{
    Build(R"(TimerText { id: timer })");
    auto& timer = Get<Timer>("timer");
    int finishes = 0;
    timer.SetTimer(3'600, TimerType::None, [&] { ++finishes; });
    RunFrames();
    // The hour shown before must be replaced within the call, and a time already past does not
    // call the callback.
    timer.SetTimer(-30);
    EXPECT_EQ(TextOf("timer"), "00m:00s");
    RunFrames();
    EXPECT_EQ(TextOf("timer"), "00m:00s");
    EXPECT_EQ(finishes, 0);
}

TEST_F(Readouts, ARingTimerEmptiesAndFinishesOnce)
{
    Build("TimerRing { id: ring }");
    int finishes = 0;
    Get<TimerWithImage>("ring").SetTimer(10, [&] { ++finishes; });
    RunSeconds(2.5f);
    // 7.5 of 10 seconds remain: the text rounds down to 7, while the fill shows the exact share.
    EXPECT_EQ(TextOf("timeText"), "7");
    EXPECT_NEAR(root.Find("ring").As<ui::Image>().GetFill(), 0.75f, 0.01f);
    RunSeconds(9);
    EXPECT_EQ(finishes, 1);
}

TEST_F(Readouts, AGlowSwingsBetweenItsTwoColors)
{
    const engine::Object sign = Instantiate(R"(import QtQuick3D
        import Holeshot
        View3D { property Material glow: PrincipledMaterial {}
            Model { id: meshRenderer; Script.type: "ChangeEmission"
                    property var colors: ["red", "blue"]; materials: glow } })");
    const auto redAfter = [&](float seconds) {
        RunSeconds(seconds);
        return sign.Get<engine::Object>("glow").Get<glm::vec3>("emissiveFactor").x;
    };
    // The readings fall at 0.1, 3 and 6 seconds in total, so the glow starts at the second colour,
    // blue, and takes three seconds for each way.
    EXPECT_NEAR(redAfter(0.1f), 0, 0.1f);
    EXPECT_NEAR(redAfter(2.9f), 1, 0.1f);
    EXPECT_NEAR(redAfter(3), 0, 0.1f);
}

TEST_F(Readouts, TheTypewriterNeverSplitsATagOrACharacterAndAlwaysEnds)
{
    Build(R"(Label { id: story; Script.type: "TextWriterCustom" })");
    const auto story = root.Find("story").As<ui::Text>();
    int completions = 0;
    const auto write = [&](const std::string& text, float secondsPerCharacter) {
        std::vector<std::string> steps;
        TextWriterCustom::AddWriter_Static(story, text, secondsPerCharacter,
                                           [&] { ++completions; });
        // The text is noted before isWriting is looked at, so the finished text is in the list
        // even if it appears in the last frame.
        RunUntil("the text is written", [&] {
            if (steps.empty() || steps.back() != story.GetText()) steps.push_back(story.GetText());
            return !TextWriterCustom::isWriting;
        });
        return steps;
    };

    Get<TextWriterCustom>("story").StopWriter();
    // The accented letter takes two bytes in UTF-8 and has to appear whole.
    EXPECT_THAT(write("éa<b><i>c</i></b>", 0.1f),
                testing::IsSupersetOf({"é", "éa<b><i>c</i></b>"}));
    EXPECT_EQ(write("", 100).back(), "");
    // The tags appear together with the character before them, and as they are never closed, the
    // rest follows in one step.
    EXPECT_THAT(write("x<b><i>yz", 100), ElementsAre("", "x<b><i>", "x<b><i>yz"));
    EXPECT_EQ(write("a<b", 100).back(), "a<b");
    EXPECT_EQ(completions, 4);
}

TEST_F(Readouts, ThePagerReportsScrollingButNotItsOwnMoves)
{
    Build(R"(ScrollView { id: scrollRect; Script.type: "ScrollRectPageChangeListener"
        width: 1080; height: 300; horizontal: true; spacing: 0
        Repeater { id: pages; model: 3; Item { width: 1080; height: 300 } } })");
    auto& pager = Get<ScrollRectPageChangeListener>("scrollRect");
    const auto scroll = root.Find("scrollRect").As<ui::ScrollView>();
    std::vector<std::pair<int, int>> changes;
    pager.onPageChange.Add([&](int from, int to) { changes.emplace_back(from, to); });
    scroll.SetOffset(10);
    // Pages are 1080 wide, so 541 is just past the middle and counts as page 1, while 10 was still
    // page 0.
    scroll.SetOffset(541);
    pager.MoveToPage(2);
    RunSeconds(1.1f);
    EXPECT_EQ(scroll.GetOffset(), 2160);
    // Reported as a change from 2: the pager kept track of its own move although it did not
    // announce it.
    scroll.SetOffset(0);
    EXPECT_THAT(changes, ElementsAre(Pair(0, 1), Pair(2, 0)));
}

TEST_F(Readouts, AnEmojiLoopsAndAnUnknownOneShowsNothing)
{
    Build("Emoji { id: face }");
    const auto face = root.Find("face").As<ui::Image>();
    Get<EmojiAnim>("face").SetEmoji(3);
    EXPECT_EQ(face.GetSprite(), "Emoji/3/0");
    RunFrames(26);
    EXPECT_EQ(face.GetSprite(), "Emoji/3/2");
    // An unknown number has to clear the picture, not leave the previous emoji standing.
    Get<EmojiAnim>("face").SetEmoji(-5);
    RunFrames(2);
    EXPECT_EQ(face.GetSprite(), "");
}

TEST_F(Readouts, ABannerStaysItsTimeAndSwitchesItselfOff)
{
    Build(R"(MotionTitle { id: banner; Label { text: "Free box" } })");
    // The second round shows that Play also brings back a banner that has switched itself off.
    for (int play = 0; play < 2; ++play) {
        Get<CustomMotionTitle>("banner").Play();
        RunSeconds(2.4f);
        EXPECT_TRUE(Shows("Free box"));
        RunSeconds(2);
        EXPECT_FALSE(root.Find("banner").ActiveSelf());
    }
}

}  // namespace
}  // namespace core
