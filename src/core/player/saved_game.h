#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/cars.h"
#include "core/model/profile.h"
#include "menu/model/jobs_data.h"
#include "menu/model/rate_data.h"
#include "modes/model/career/career_data.h"
#include "modes/model/daily_battle/daily_battle_data.h"
#include "modes/model/ladder/ladder_data.h"
#include "modes/model/race_series/race_series_data.h"
#include "modes/model/special_events/special_events_data.h"
#include "online/model/held_stake.h"

namespace engine {
class SaveFile;
}

namespace core {

/// Everything that the game remembers of a player. Each record is one section of the local save
/// and, but for "Rate" and "Stake", of the cloud copy. A default one is a new player's.
struct SavedGame {
    static constexpr std::array<std::string_view, 8> kPlayerSections = {
        "Cars",          "Profile", "RaceSeries",  "Ladder",
        "SpecialEvents", "Career",  "DailyBattle", "Jobs"};
    static constexpr std::string_view kRateSection = "Rate";
    /// Of this device alone: a cloud copy that is sent or taken neither carries nor clears it, so
    /// a stake is never returned on two devices.
    static constexpr std::string_view kStakeSection = "Stake";

    enum class Reading {
        Unreadable,  ///< The record is unchanged.
        Complete,
        /// Something beyond repair, such as a car without an engine or a value of the wrong kind,
        /// was left out.
        Partial,
    };

    /// What a value of the wrong kind does to its section.
    enum class BadValue {
        SpoilsTheSection,  ///< For a copy that can be refused as a whole, such as the cloud's.
        TakesItsDefault,   ///< For the local save, which has nothing better to offer.
    };

    Cars cars;
    Profile profile = Profile::Fresh();
    modes::RaceSriesData raceSriesData;
    modes::LadderData ladderData;
    std::optional<modes::SpecialEventsData> specialEvents;
    modes::CareerData careerData;
    modes::DailyBattleData dailyBattle;
    std::vector<menu::JobsDataPlayer> jobsDatas = FreshJobs();  ///< By `JobsType`.
    menu::RateData rateData;
    /// What an online race holds until its green light; null otherwise.
    std::optional<online::HeldStake> stake;

    static std::vector<menu::JobsDataPlayer> FreshJobs();

    /// Sections that are absent or unreadable keep their defaults. A tutorial is never resumed: its
    /// profile and cars give way to new ones. Nothing is written. `lostProgress` tells whether
    /// something stored had to give way to a default because neither copy of it could be read.
    static SavedGame Load(engine::SaveFile& file, bool* lostProgress = nullptr);

    /// Writes, in one step, those of the keys that are among `kPlayerSections` or are
    /// `kStakeSection`.
    void Store(std::span<const std::string_view> keys, engine::SaveFile& file) const;

    /// Nothing for a key that names no section.
    std::optional<std::string> SectionJson(std::string_view key) const;

    /// Replaces one record. Missing fields take their defaults, and values that the game could not
    /// work with are brought into range.
    Reading ReadSection(std::string_view key, std::string_view json,
                        BadValue badValue = BadValue::SpoilsTheSection);
};

}  // namespace core
