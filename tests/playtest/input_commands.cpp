// Commands that do what a player does: touch, type and wait.

#include "engine/host/display.h"
#include "engine/scene/scenes.h"
#include "playtest/command.h"
#include "support/screen_reader.h"

namespace playtest {
namespace {

// Window coordinates grow downwards, so "up" is negative in y.
const std::map<std::string, glm::vec2> kDirections{
    {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};

/// How long a tap that may find nothing looks for its target, once no scene is loading.
constexpr float kChanceSeconds = 1;

// Looked up with at(), so an unknown unit throws and fails the line.
const std::map<std::string, double> kSecondsPerUnit{
    {"seconds", 1}, {"minutes", 60}, {"hours", 3600}, {"days", 86400}};

// Scripts give places as shares of the window, so they hold at any size: 0.5 0.5 is pixel 640, 360
// in a window of 1280 by 720.
glm::vec2 InWindow(glm::vec2 share)
{
    return share * glm::vec2(engine::display::PixelSize());
}

glm::vec2 ShareAt(const Arguments& words, std::size_t first)
{
    return {words.Number(first), words.Number(first + 1)};
}

const Command tap("tap", "TARGET",
                  [](Play& play, const Arguments& words) { play.driver.Tap(words.Rest()); });

// For what comes up only by chance, such as a prize that a race may pay: a player closes it, and
// goes on just the same where it does not come.
const Command tapIfShown("tap if shown", "TARGET", [](Play& play, const Arguments& words) {
    const std::string target = words.Rest();
    play.driver.RunUntil("the scene", [] { return !engine::scenes::IsLoading(); });
    // Looks once per frame, so at 60 frames per second it tries 60 times, taps the first time the
    // target can be pressed, and otherwise ends without failing.
    for (int frame = 0; frame < kChanceSeconds * play.driver.FramesPerSecond(); ++frame) {
        if (support::PressPointOf(target)) return play.driver.Tap(target);
        play.driver.RunFrames();
    }
});

const Command tapWithin("tap within", "X Y TARGET", [](Play& play, const Arguments& words) {
    // The two numbers come first because a target may have several words and so takes the rest of
    // the line.
    play.driver.TapWithin(words.Rest(2), ShareAt(words, 0));
});

const Command tapAt("tap at", "X Y", [](Play& play, const Arguments& words) {
    play.driver.TapAt(InWindow(ShareAt(words, 0)));
});

// The second tap goes to where the pointer already is, without looking the target up again, so it
// lands on the same spot even if the first tap has changed the screen.
const Command doubleTap("double tap", "TARGET", [](Play& play, const Arguments& words) {
    play.driver.Tap(words.Rest());
    play.driver.TapAt(play.driver.Pointer());
});

const Command press("press", "TARGET",
                    [](Play& play, const Arguments& words) { play.driver.Press(words.Rest()); });

// The extra frame lets the game handle the release before the next line runs. After `press`, the
// pointer stays down until this command.
const Command release("release", "", [](Play& play, const Arguments&) {
    play.driver.Release();
    play.driver.RunFrames();
});

const Command hold("hold", "SECONDS TARGET", [](Play& play, const Arguments& words) {
    play.driver.Press(words.Rest(1));
    play.driver.RunSeconds(words.Number(0));
    play.driver.Release();
    play.driver.RunFrames();
});

const Command swipe("swipe", "left|right|up|down", [](Play& play, const Arguments& words) {
    // A swipe covers 0.4 of the window through its centre: "right" runs from 0.3 to 0.7 in x, with
    // y staying at 0.5.
    const glm::vec2 reach = kDirections.at(words.Text(0)) * 0.2f;
    play.driver.Drag(InWindow(0.5f - reach), InWindow(0.5f + reach));
});

const Command drag("drag", "X Y X Y", [](Play& play, const Arguments& words) {
    play.driver.Drag(InWindow(ShareAt(words, 0)), InWindow(ShareAt(words, 2)));
});

const Command wheel("wheel", "NOTCHES", [](Play& play, const Arguments& words) {
    play.driver.TurnWheel(InWindow({0.5f, 0.5f}), static_cast<int>(words.Number(0)));
});

const Command type("type", "TEXT",
                   [](Play& play, const Arguments& words) { play.driver.Type(words.Rest()); });

const Command key("key", "NAME",
                  [](Play& play, const Arguments& words) { play.driver.TapKey(words.Text(0)); });

const Command keyDown("key down", "NAME", [](Play& play, const Arguments& words) {
    play.driver.SetKey(words.Text(0), true);
});

const Command keyUp("key up", "NAME", [](Play& play, const Arguments& words) {
    play.driver.SetKey(words.Text(0), false);
});

// Plays the seconds frame by frame, whereas `clock` moves the time ahead without running the game
// in between.
const Command wait("wait", "SECONDS", [](Play& play, const Arguments& words) {
    play.driver.RunSeconds(words.Number(0));
});

const Command clock("clock", "AMOUNT seconds|minutes|hours|days",
                    [](Play& play, const Arguments& words) {
                        // For example, "clock 2 days" advances by 2 * 86400 = 172800 seconds.
                        const double seconds = words.Number(0) * kSecondsPerUnit.at(words.Text(1));
                        play.driver.Clock().Advance(base::FromSeconds(seconds));
                    });

// The game stays paused over the following lines until `restore`, so a `clock` between the two
// acts as time spent away.
const Command minimise("minimise", "",
                       [](Play& play, const Arguments&) { play.driver.Runtime().SetPaused(true); });

const Command restore("restore", "",
                      [](Play& play, const Arguments&) { play.driver.Runtime().SetPaused(false); });

}  // namespace
}  // namespace playtest
