// Plays at random, and checks what must hold whatever a player does.

#include "playtest/monkey.h"

#include <deque>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/random.h"
#include "base/text.h"
#include "core/player/player_manager.h"
#include "core/player/saved_game.h"
#include "core/screens/ui_manager.h"
#include "engine/host/display.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "menu/model/views.h"
#include "playtest/command.h"
#include "support/row_look.h"
#include "support/screen_reader.h"

namespace playtest {
namespace {

using support::Driver;

constexpr int kLongestLife = 600;  ///< Actions between two restarts.
constexpr int kActionsToFindTheHub = 1500;
constexpr std::size_t kActionsRecalled = 12;
/// One action in so many begins to hold the network's replies, when none are held.
constexpr int kActionsToAHold = 25;
/// A hold ends within so many actions, as a request would time out, so that nothing waits forever.
constexpr int kLongestHold = 40;
/// While replies are held, one action in so many lets some of them through.
constexpr int kActionsToARelease = 5;
constexpr std::size_t kRowFaultsShown = 8;
/// Once every reply is through, the answers that they lead to may take a few frames more.
constexpr int kFramesToSettle = 30;

/// What a hold keeps: "rooms" names the room service, and the empty part every backend reply.
const std::vector<std::vector<std::string>> kHolds{{"rooms"}, {""}, {"rooms", ""}};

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
        Note(AnyAction().perform(driver));
        driver.RunFrames(base::RandomInt(0, 15));
        CheckThePlayer();
        PlayTheNetwork();
    }

    /// Backs out where that is possible, and tries anything where it is not.
    void FindTheHub()
    {
        findingTheHub = true;
        for (int action = 0; !IsAtTheHub(); ++action) {
            if (action == kActionsToFindTheHub) Fail("no way back to the hub");
            Act();
            driver.TapKey("Escape");
            driver.RunSeconds(0.7f);
        }
        findingTheHub = false;
    }

    /// Fails on what a restart now would lose. The settings and the popups seen are saved when
    /// their screen closes, and a tutorial is never resumed. A loot box that is being opened
    /// leaves the save, and counts towards the quests, with its prizes when they are claimed: a
    /// restart before gives it back.
    void CheckTheSave() const
    {
        const core::SavedGame& game = core::Player().GetSavedGame();
        if (!game.profile.tutorialComplete) return;
        const bool opensABox = OpensALootBox();
        const core::SavedGame stored = core::SavedGame::Load(engine::LocalSave());
        for (const std::string_view key : core::SavedGame::kPlayerSections) {
            const auto held = nlohmann::json::parse(*game.SectionJson(key));
            const auto kept = nlohmann::json::parse(*stored.SectionJson(key));
            for (const auto& change : nlohmann::json::diff(kept, held)) {
                const auto path = change["path"].get<std::string>();
                const bool savedOnClosing = key == "Profile" && (path.starts_with("/settings/") ||
                                                                 path.starts_with("/firstTime/"));
                const bool savedOnClaim =
                    opensABox && (key == "Jobs" ||
                                  (key == "Profile" && path.starts_with("/inventory/lootBoxes/")));
                if (!savedOnClosing && !savedOnClaim) {
                    Fail(fmt::format("the save is behind the game in {}: {}", key, change.dump()));
                }
            }
        }
    }

    static bool OpensALootBox()
    {
        const core::UIManager* views = core::UIManager::Instance();
        return views && views->HasView(menu::views::OpenLootBoxPopup) &&
               views->GetView(menu::views::OpenLootBoxPopup)->IsActive();
    }

    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw support::PlayError(
            fmt::format("{}\nafter:\n  {}", problem, fmt::join(recent, "\n  ")));
    }

private:
    void Note(const std::string& action)
    {
        recent.push_back(engine::scenes::CurrentName() + ": " + action);
        if (recent.size() > kActionsRecalled) recent.pop_front();
    }

    void CheckThePlayer() const
    {
        if (const auto errors = driver.TakeErrors(); !errors.empty()) Fail(errors.front());
        if (const auto fault = FindFault(core::Player().GetSavedGame()); !fault.empty())
            Fail(fault);
    }

    /// Holds the replies of the backend or the room service for a while, and lets them through
    /// bit by bit and in any order, so that answers come late, overtake each other and land on
    /// whatever screen is up by then. No hold begins on the way back to the hub.
    void PlayTheNetwork()
    {
        support::Network& network = driver.Network();
        if (holdLeft == 0) {
            if (findingTheHub || base::RandomInt(0, kActionsToAHold) != 0) return;
            holdLeft = base::RandomInt(1, kLongestHold + 1);
            const std::vector<std::string>& sent = network.SentPaths();
            // The room service's messages, every backend reply, both, or one kind of request.
            std::vector<std::string> parts = base::RandomElement(kHolds);
            if (!sent.empty() && base::RandomInt(0, 4) == 0) parts = {base::RandomElement(sent)};
            std::vector<std::string> names;
            for (const std::string& part : parts) {
                network.Hold(part);
                names.push_back(part.empty() ? "backend" : part);
            }
            return Note(
                fmt::format("network hold {} for {} actions", fmt::join(names, " and "), holdLeft));
        }
        if (--holdLeft == 0) {
            network.Restore();
            Note("network restore");
            return AfterRelease(true);
        }
        if (findingTheHub || base::RandomInt(0, kActionsToARelease) != 0) return;
        const std::vector<std::string> held = network.HeldPaths();
        const int place = base::RandomInt(0, static_cast<int>(held.size()) + 1);
        if (place == static_cast<int>(held.size())) {
            network.Release("rooms");
            Note("network release rooms");
        } else if (base::RandomInt(0, 2) == 0) {
            network.Release(held[place]);
            Note("network release " + held[place]);
        } else {
            network.ReleaseOne(place);
            Note(fmt::format("network release {} of {}: {}", place + 1, held.size(), held[place]));
        }
        AfterRelease();
    }

    /// Once what was let through has landed, no row may show what its list does not hold, no list
    /// may say that it is empty while it holds records, and there must still be a way back to the
    /// hub. Once every reply is through, nothing may still wait for one.
    void AfterRelease(bool allThrough = false)
    {
        driver.RunFrames(2);
        CheckThePlayer();
        FailOn("a row does not show its list's record", support::ShownRowFaults(driver));
        FailOn("a list shows its empty text over its records", support::EmptyListFaults());
        if (allThrough) {
            for (int frame = 0; frame < kFramesToSettle && !support::WaitingAreas().empty();
                 ++frame) {
                driver.RunFrames();
            }
            FailOn("a view waits although every reply is through", support::WaitingAreas());
        }
        if (!findingTheHub) FindTheHub();
    }

    void FailOn(std::string_view problem, const std::vector<std::string>& faults) const
    {
        if (faults.empty()) return;
        const auto shown = std::min(faults.size(), kRowFaultsShown);
        Fail(fmt::format("{}:\n  {}", problem,
                         fmt::join(faults.begin(), faults.begin() + shown, "\n  ")));
    }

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
    int holdLeft = 0;  ///< Actions until the held replies are all let through; 0 while none are.
    bool findingTheHub = false;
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
    // The rich player is signed in to the game's own server, with friends, a clan and chats.
    if (rich) {
        for (const char* line : {"given riches", "start Garage", "sign in", "given company"}) {
            add(line);
        }
    }
    while (steps > 0) {
        const int life = std::min(steps, base::RandomInt(1, kLongestLife));
        add("restart");
        add(fmt::format("monkey {}", life));
        steps -= life;
    }
    return lines;
}

}  // namespace playtest
