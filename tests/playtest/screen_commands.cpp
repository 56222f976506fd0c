// Commands that look at the screen. Each expectation waits a while for its condition to hold.

#include "base/text.h"
#include "engine/scene/scenes.h"
#include "playtest/command.h"
#include "support/row_look.h"
#include "support/screen_reader.h"

namespace playtest {
namespace {

/// Long enough for a mile in the slowest car.
constexpr float kLongWaitSeconds = 150;

// Nothing counts as shown during a load, so a wait cannot end on an item of the scene that is
// being left.
bool IsShown(const std::string& target)
{
    return !engine::scenes::IsLoading() && !support::FindItems(target).empty();
}

bool IsInScene(const std::string& name)
{
    return !engine::scenes::IsLoading() && engine::scenes::CurrentName() == name;
}

// Compares whole texts without regard to case: "go" matches "GO" but not "Go!". One match in any
// of the items found is enough.
bool Reads(const std::string& target, const std::string& text)
{
    for (const engine::Object& item : support::FindItems(target)) {
        for (const std::string& shown : support::TextsIn(item)) {
            if (base::ToLower(shown) == base::ToLower(text)) return true;
        }
    }
    return false;
}

// Takes the long limit because the target may appear only after a race or a load; `expect` keeps
// the shorter default of RunUntil.
const Command waitFor("wait for", "TARGET", [](Play& play, const Arguments& words) {
    play.driver.RunUntil(
        "it", [&] { return IsShown(words.Rest()); }, kLongWaitSeconds);
});

const Command waitForScene("wait for scene", "NAME", [](Play& play, const Arguments& words) {
    play.driver.RunUntil(
        "the scene", [&] { return IsInScene(words.Rest()); }, kLongWaitSeconds);
});

const Command expect("expect", "TARGET", [](Play& play, const Arguments& words) {
    play.driver.RunUntil("it to show", [&] { return IsShown(words.Rest()); });
});

// Asks FindItems directly. The negation of IsShown would hold during every load, even with the
// item still there.
const Command expectNo("expect no", "TARGET", [](Play& play, const Arguments& words) {
    play.driver.RunUntil("it to go", [&] { return support::FindItems(words.Rest()).empty(); });
});

const Command expectText("expect text", "TEXT [in TARGET]", [](Play& play, const Arguments& words) {
    // The second word decides the form: `"Good luck" in Card` searches the items of Card, while
    // other words are joined into one text. A text whose own second word is "in", with more after
    // it, must therefore be quoted.
    const bool inTarget = words.Count() > 2 && words.Text(1) == "in";
    play.driver.RunUntil("the text", [&] {
        return inTarget ? Reads(words.Rest(2), words.Text(0)) : play.driver.Shows(words.Rest());
    });
});

const Command expectNoText("expect no text", "TEXT", [](Play& play, const Arguments& words) {
    play.driver.RunUntil("the text to go", [&] { return !play.driver.Shows(words.Rest()); });
});

const Command expectTappable("expect tappable", "TARGET", [](Play& play, const Arguments& words) {
    play.driver.RunUntil("it to be in reach",
                         [&] { return static_cast<bool>(support::PressPointOf(words.Rest())); });
});

// Both halves are needed: without IsShown, an item that is missing altogether could pass for one
// that is out of reach.
const Command expectDisabled("expect untappable", "TARGET", [](Play& play, const Arguments& words) {
    play.driver.RunUntil("it to show out of reach", [&] {
        return IsShown(words.Rest()) && !support::PressPointOf(words.Rest());
    });
});

/// Each shown row of a pooled list looks as a new row drawn from the record that its list gives it.
const Command expectTrueRows("expect true rows", "", [](Play& play, const Arguments&) {
    // Checked once, with no RunUntil around it, and all faults go into one message, a line for
    // each.
    const auto faults = support::ShownRowFaults(play.driver);
    if (!faults.empty()) {
        throw support::PlayError(fmt::format("{}", fmt::join(faults, "\n")));
    }
});

const Command list("list", "",
                   [](Play&, const Arguments&) { fmt::print("{}\n", support::DescribeScreen()); });

}  // namespace
}  // namespace playtest
