// Commands that set up and drive races.

#include "base/text.h"
#include "cars/design/car_design_renderer.h"
#include "cars/scene/vehicle_controller.h"
#include "core/model/race_options.h"
#include "playtest/command.h"
#include "race/control/race_controller.h"
#include "support/race_driver.h"
#include "support/screen_reader.h"

namespace playtest {
namespace {

// Turns a word of a script into the enum value of that name. An unknown name throws, so a misspelt
// model, mode or length stops the command instead of leaving the plan's default in place.
template <class Enum>
Enum Named(const std::string& name)
{
    const auto value = base::EnumFromName<Enum>(name);
    if (!value) throw std::invalid_argument(fmt::format("there is no \"{}\"", name));
    return *value;
}

// The fixed spellings are compared whole and come first: "rival=none" must empty the rival before
// the general "rival" branch would look up a car called "none". Whatever matches no branch throws,
// so "nitro=no" is refused rather than ignored.
void ApplyOption(support::RacePlan& plan, const std::string& option)
{
    const auto parts = base::Split(option, '=');
    const std::string& value = parts.back();
    if (option == "rival=none") {
        plan.rival.reset();
    } else if (option == "launch=manual") {
        plan.manualLaunch = true;
    } else if (option == "launch=ticket") {
        plan.ticket = true;
    } else if (option == "nitro=yes") {
        plan.nitro = true;
    } else if (parts[0] == "rival") {
        plan.rival = Named<cars::CarName>(value);
    } else if (parts[0] == "mode") {
        plan.mode = Named<core::GameType>(value);
    } else if (parts[0] == "length") {
        plan.length = Named<core::RaceLength>(value);
    } else {
        throw std::invalid_argument(fmt::format("a race has no option \"{}\"", option));
    }
}

const Command startRace(
    "start race", "MAP [mode=M] [length=L] [rival=MODEL|none] [launch=manual|ticket] [nitro=yes]",
    [](Play& play, const Arguments& words) {
        support::RacePlan plan;
        // Word 0 is the map. The options apply in order to a fresh plan, so a later one overrides
        // an earlier one for the same field.
        for (std::size_t i = 1; i < words.Count(); ++i) {
            ApplyOption(plan, words.Text(i));
        }
        // The plan has to be in place before the scene loads; a race map loaded without one goes
        // back to the hub.
        support::SetUpRace(plan);
        play.driver.LoadScene(words.Text(0));
    });

const Command drive("drive", "SKILL [until TARGET]", [](Play& play, const Arguments& words) {
    const auto skill = static_cast<float>(words.Number(0));
    if (words.Count() == 1) return support::DriveRace(play.driver, skill);

    // Rest(2) skips the skill and the word "until", so a target of several words needs no quotes.
    const auto shown = [target = words.Rest(2)] { return !support::FindItems(target).empty(); };
    support::DriveRace(play.driver, skill, shown);
    // DriveRace also returns when the race is over, so the target is looked for once more to tell
    // the two endings apart.
    if (!shown()) throw support::PlayError("the race ended without it");
});

const Command expectRivalNitro("expect rival nitro", "", [](Play& play, const Arguments&) {
    const auto& rival = race::RaceController::Required().opponent.value();
    play.driver.RunUntil("the rival's nitro",
                         [&] { return rival.vehicleController->Input().boost; });
});

const Command expectPaint("expect paint", "RRGGBB", [](Play& play, const Arguments& words) {
    const auto& player = race::RaceController::Required().player;
    // Reads the material anew at each check, so paint that is applied during the wait is noticed.
    const auto body = [&] {
        return player.carDesignRenderer->bodyMesh.MaterialAt(0).Color("_Color");
    };
    play.driver.RunUntil("the paint", [&] { return body().RgbHex() == words.Text(0); });
});

}  // namespace
}  // namespace playtest
