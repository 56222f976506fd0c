#pragma once

#include <cstdint>
#include <optional>

#include "modes/model/rewards/race_rewards_holder.h"
#include "race/model/racer.h"

namespace core {
enum class GameType : std::int32_t;
enum class RaceLength : std::int32_t;
}  // namespace core

namespace race {

/// The next race. A menu fills it and loads a map; the race and its result screen read it.
struct RaceBuilder {
    static Racer player;
    static std::optional<Racer> opponent;  ///< Absent for a solo run.
    static bool perfectLaunchMode;  ///< The player times the launch, and can make a false start.
    static bool perfectLaunch;      ///< A perfect-launch ticket was spent on this race.
    static bool loadingDone;        ///< Set by every scene load, cleared by the race's intro.
    static modes::RaceRewardsHolder raceRewardsHolder;
    static core::GameType gameType;
    static core::RaceLength raceLength;

    static bool IsOnline();

    /// Whether the player has to press the launch button.
    static bool IsManualLaunch() { return perfectLaunchMode && !perfectLaunch; }

    /// For a race that has ended or is left: a ticket that it used serves no other.
    static void UseUpTicket();

    /// Forgets the opponent, the launch mode and the game type, as the hub does on entry.
    static void Reset();

    /// Forgets everything, as at a start of the game.
    static void Clear();
};

}  // namespace race
