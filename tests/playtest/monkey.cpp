// Plays at random, and checks what must hold whatever a player does.

#include "playtest/monkey.h"

#include <deque>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/random.h"
#include "base/text.h"
#include "core/player/player_manager.h"
#include "core/player/saved_game.h"
#include "engine/host/display.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "playtest/command.h"
#include "support/screen_reader.h"

namespace playtest {
namespace {

using support::Driver;

constexpr int kLongestLife = 600;  ///< Actions between two restarts.
constexpr int kActionsToFindTheHub = 1500;
constexpr std::size_t kActionsRecalled = 12;

const std::vector<std::string> kTypings{
    "", "0", "-5", "12000", "99999999999999999999", "Ada", "<b>bold</b>", "a@example.org", "Ünï ☂"};

glm::vec2 AnyPoint()
{
    const glm::vec2 share{base::RandomFloat(0, 1), base::RandomFloat(0, 1)};
    return share * glm::vec2(engine::display::PixelSize());
}

std::string PressControl(Driver& driver, int taps, float heldSeconds)
{
    const auto controls = support::ReachableControls();
    if (controls.empty()) {
        driver.RunSeconds(1);
        return "nothing";
    }
    const support::Control& control = base::RandomElement(controls);
    for (int tap = 0; tap < taps; ++tap) {
        driver.PressAt(control.point);
        driver.RunFrames();
        driver.RunSeconds(heldSeconds);
        driver.Release();
        driver.RunFrames();
    }
    return control.description;
}

/// One kind of action, and how often it is chosen. It returns what it did.
struct Action {
    int weight;
    std::string (*perform)(Driver&);
};

const Action kActions[] = {
    {60, [](Driver& driver) { return "tap " + PressControl(driver, 1, 0); }},
    {10, [](Driver& driver) { return "double tap " + PressControl(driver, 2, 0); }},
    {3, [](Driver& driver) { return "hold " + PressControl(driver, 1, base::RandomFloat(0, 2)); }},
    {5,
     [](Driver& driver) -> std::string {
         driver.TapAt(AnyPoint());
         return "tap anywhere";
     }},
    {6,
     [](Driver& driver) -> std::string {
         driver.Drag(AnyPoint(), AnyPoint());
         return "swipe";
     }},
    {6,
     [](Driver& driver) -> std::string {
         driver.TapKey("Escape");
         return "key Escape";
     }},
    {3,
     [](Driver& driver) {
         const std::string key = base::RandomInt(0, 2) ? "Space" : "Control";
         driver.TapKey(key);
         return "key " + key;
     }},
    {2,
     [](Driver& driver) {
         const std::string& text = base::RandomElement(kTypings);
         driver.Type(text);
         return "type " + text;
     }},
    {3,
     [](Driver& driver) -> std::string {
         driver.RunSeconds(base::RandomFloat(1, 6));
         return "wait";
     }},
    {1,
     [](Driver& driver) {
         const int minutes = 1 << base::RandomInt(0, 13);
         driver.Runtime().SetPaused(true);
         driver.Clock().Advance(std::chrono::minutes(minutes));
         driver.Runtime().SetPaused(false);
         return fmt::format("clock {} minutes", minutes);
     }},
};

const Action& AnyAction()
{
    int total = 0;
    for (const Action& action : kActions) {
        total += action.weight;
    }
    int draw = base::RandomInt(0, total);
    return *std::ranges::find_if(kActions,
                                 [&](const Action& each) { return (draw -= each.weight) < 0; });
}

/// What is wrong with the player's state, if anything.
std::string FindFault(const core::SavedGame& game)
{
    const core::Profile& profile = game.profile;
    if (!(profile.coinsAmount >= 0 && profile.braskCoinsAmount >= 0)) return "a negative balance";
    if (profile.perfectLaunch < 0 ||
        base::ToJson(profile.inventory).find(":-") != std::string::npos) {
        return "a negative count of items";
    }
    if (profile.tutorialComplete && !game.cars.cars.contains(game.cars.equippedCar)) {
        return "no equipped car";
    }
    return {};
}

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver(driver) {}

    void Act()
    {
        const std::string scene = engine::scenes::CurrentName();
        recent.push_back(scene + ": " + AnyAction().perform(driver));
        if (recent.size() > kActionsRecalled) recent.pop_front();
        driver.RunFrames(base::RandomInt(0, 15));

        if (const auto errors = driver.TakeErrors(); !errors.empty()) Fail(errors.front());
        if (const auto fault = FindFault(core::Player().GetSavedGame()); !fault.empty())
            Fail(fault);
    }

    /// Backs out where that is possible, and tries anything where it is not.
    void FindTheHub()
    {
        for (int action = 0; !IsAtTheHub(); ++action) {
            if (action == kActionsToFindTheHub) Fail("no way back to the hub");
            Act();
            driver.TapKey("Escape");
            driver.RunSeconds(0.7f);
        }
    }

    /// Fails on what a restart now would lose. The settings and the popups seen are saved when
    /// their screen closes, and a tutorial is never resumed.
    void CheckTheSave() const
    {
        const core::SavedGame& game = core::Player().GetSavedGame();
        if (!game.profile.tutorialComplete) return;
        const core::SavedGame stored = core::SavedGame::Load(engine::LocalSave());
        for (const std::string_view key : core::SavedGame::kPlayerSections) {
            const auto held = nlohmann::json::parse(*game.SectionJson(key));
            const auto kept = nlohmann::json::parse(*stored.SectionJson(key));
            for (const auto& change : nlohmann::json::diff(kept, held)) {
                const auto path = change["path"].get<std::string>();
                const bool savedOnClosing = key == "Profile" && (path.starts_with("/settings/") ||
                                                                 path.starts_with("/firstTime/"));
                if (!savedOnClosing) {
                    Fail(fmt::format("the save is behind the game in {}: {}", key, change.dump()));
                }
            }
        }
    }

    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw support::PlayError(
            fmt::format("{}\nafter:\n  {}", problem, fmt::join(recent, "\n  ")));
    }

private:
    static bool IsAtTheHub()
    {
        const auto controls = support::ReachableControls();
        return !engine::scenes::IsLoading() &&
               std::ranges::any_of(controls, [](const auto& control) {
                   return control.description.starts_with("raceTab");
               });
    }

    Driver& driver;
    std::deque<std::string> recent;
};

const Command monkey("monkey", "STEPS", [](Play& play, const Arguments& words) {
    const auto& folder = engine::Storage::Current().Folder();
    Monkey player(play.driver);
    if (exists(folder / "damaged")) player.Fail("the save did not load as it was written");
    for (int step = 0; step < words.Number(0); ++step) {
        player.Act();
    }
    // Half of all runs end wherever the monkey happens to be.
    if (base::RandomInt(0, 2) == 0) player.FindTheHub();
    player.CheckTheSave();
});

}  // namespace

std::vector<Line> MonkeyJourney(int steps, bool rich)
{
    std::vector<Line> lines;
    const auto add = [&](const std::string& text) {
        lines.push_back({fmt::format("monkey:{}", lines.size() + 1), text, base::Split(text, ' ')});
    };
    if (rich) add("given riches");
    while (steps > 0) {
        const int life = std::min(steps, base::RandomInt(1, kLongestLife));
        add("restart");
        add(fmt::format("monkey {}", life));
        steps -= life;
    }
    return lines;
}

}  // namespace playtest
