#include "core/player/saved_game.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/json.h"
#include "base/log.h"
#include "core/model/courier_type.h"
#include "core/model/friction_type.h"
#include "core/model/fuel_type.h"
#include "core/model/race_options.h"
#include "core/model/team_names.h"
#include "core/player/save_repair.h"
#include "engine/storage/save_file.h"

namespace core {
namespace {

/// Calls `visit` with the record of that section, if there is one.
template <class Game, class Visit>
void WithSection(Game& game, std::string_view key, Visit visit)
{
    if (key == "Cars") visit(game.cars);
    if (key == "Profile") visit(game.profile);
    if (key == "RaceSeries") visit(game.raceSriesData);
    if (key == "Ladder") visit(game.ladderData);
    if (key == "SpecialEvents") visit(game.specialEvents);
    if (key == "Career") visit(game.careerData);
    if (key == "DailyBattle") visit(game.dailyBattle);
    if (key == "Jobs") visit(game.jobsDatas);
    if (key == SavedGame::kRateSection) visit(game.rateData);
    if (key == SavedGame::kStakeSection) visit(game.stake);
}

bool LoadSection(SavedGame& game, std::string_view key, engine::SaveFile& file)
{
    SavedGame::Reading reading{};
    const bool found = file.Read(key, [&](std::string_view json) {
        reading = game.ReadSection(key, json, SavedGame::BadValue::TakesItsDefault);
        return reading != SavedGame::Reading::Unreadable;
    });
    if (reading == SavedGame::Reading::Partial) {
        base::log::Warning("Some of the section \"{}\" is beyond repair and is set aside", key);
        file.SetAside(key);
    }
    return found;
}

/// A stake that cannot be read is set aside and not returned. The previous file's is never taken
/// in its place: it may be one that has been returned, or raced for, since.
void LoadStake(SavedGame& game, engine::SaveFile& file)
{
    bool readable = true;
    file.Read(SavedGame::kStakeSection, [&](std::string_view json) {
        readable =
            game.ReadSection(SavedGame::kStakeSection, json) != SavedGame::Reading::Unreadable;
        return true;
    });
    if (readable) return;
    base::log::Warning("The section \"{}\" cannot be read and is set aside",
                       SavedGame::kStakeSection);
    file.SetAside(SavedGame::kStakeSection);
}

/// True if that set progress aside.
bool RestartTutorial(SavedGame& game, engine::SaveFile& file)
{
    // More than a tutorial can earn: the flag was lost to damage, and the rest is worth keeping.
    const bool progressed = game.cars.Count() > 1 || game.profile.rank > 0;
    if (progressed) {
        base::log::Warning("The save has progress but no finished tutorial, and is set aside");
        file.SetAside("Profile");
        file.SetAside("Cars");
    }
    game.profile = Profile::Fresh();
    game.cars = {};
    return progressed;
}

/// The first fault, and how many more there are.
std::string Describe(const base::JsonFaults& faults)
{
    const base::JsonError& first = faults.front();
    std::string text = first.path.empty() ? first.problem : first.problem + " at " + first.path;
    if (faults.size() > 1) text += fmt::format(", and {} more", faults.size() - 1);
    return text;
}

}  // namespace

SavedGame SavedGame::Load(engine::SaveFile& file, bool* lostProgress)
{
    SavedGame game;
    bool setAside = false;
    for (const std::string_view key : kPlayerSections) {
        const bool found = LoadSection(game, key, file);
        if (key == "Profile" && found && !game.profile.tutorialComplete)
            setAside = RestartTutorial(game, file);
    }
    LoadSection(game, kRateSection, file);
    LoadStake(game, file);
    // Online races come after the tutorial: a stake beside a profile that gave way to a new one was
    // taken from a balance that is gone.
    if (!game.profile.tutorialComplete) game.stake.reset();
    if (lostProgress) *lostProgress = setAside || file.LostData();
    return game;
}

void SavedGame::Store(std::span<const std::string_view> keys, engine::SaveFile& file) const
{
    engine::Sections changed;
    for (const std::string_view key : kPlayerSections) {
        if (std::ranges::count(keys, key) > 0) changed.emplace(key, *SectionJson(key));
    }
    if (std::ranges::count(keys, kStakeSection) > 0) {
        changed.emplace(kStakeSection, *SectionJson(kStakeSection));
    }
    if (!changed.empty()) file.Write(std::move(changed));
}

std::vector<menu::JobsDataPlayer> SavedGame::FreshJobs()
{
    std::vector<menu::JobsDataPlayer> jobs;
    for (const menu::JobsType type : base::EnumValues<menu::JobsType>()) {
        jobs.push_back({.type = type});
    }
    return jobs;
}

std::optional<std::string> SavedGame::SectionJson(std::string_view key) const
{
    std::optional<std::string> json;
    WithSection(*this, key, [&](const auto& record) { json = base::ToJson(record); });
    return json;
}

SavedGame::Reading SavedGame::ReadSection(std::string_view key, std::string_view json,
                                          BadValue badValue)
{
    // Of the records that may be absent, null says so.
    if (base::Trim(json) == "null" && key != "SpecialEvents" && key != kStakeSection) {
        return Reading::Unreadable;
    }

    Reading reading = Reading::Unreadable;
    WithSection(*this, key, [&]<class Record>(Record& record) {
        base::JsonFaults faults;
        base::Result<Record> parsed =
            base::FromJson<Record>(json, badValue == BadValue::TakesItsDefault ? &faults : nullptr);
        if (!parsed) {
            base::log::Warning("Cannot read the section \"{}\": {}", key, parsed.Error());
            return;
        }
        record = std::move(*parsed);
        reading = Reading::Complete;
        if (!faults.empty()) {
            base::log::Warning(
                "Values of the section \"{}\" that cannot be read take their defaults: {}", key,
                Describe(faults));
            reading = Reading::Partial;
        }
        if constexpr (std::same_as<Record, Cars>) {
            if (RemoveUnusableCars(record)) reading = Reading::Partial;
        }
        Repair(record);
    });
    return reading;
}

}  // namespace core
