#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/leaderboard/leaderboard_entry.h"
#include "vorn/core/records/rewards/reward.h"

namespace vorn {

/// How often a tournament is held.
NAMED_ENUM(TournamentDate, Hourly, Daily, Weekly, Monthly, Yearly, Custom);

/// Where a player goes after a tournament.
NAMED_ENUM(TournamentMigration, NONE, UP, DOWN);

/// What one place of a tournament earns.
struct TournamentPosition {
    bool NextTournament = false;
    bool DowngradeTournament = false;
    std::optional<RewardObject> Prizes;

    RECORD_FIELDS(NextTournament, DowngradeTournament, Prizes)
};

/// One tournament, with its neighbours above and below.
struct TournamentObject {
    std::string TounamentID;
    std::string TournamentName;
    bool IsDefault = false;
    std::string NextTournamentID;
    std::string DowngradeTournamentID;
    std::vector<TournamentPosition> Positions;

    RECORD_FIELDS(TounamentID, TournamentName, IsDefault, NextTournamentID, DowngradeTournamentID,
                  Positions)
};

/// The backend's table of tournaments.
struct TournamentData {
    TournamentDate Date = TournamentDate::Hourly;
    int DateTimestamp = 0;
    base::OrderedMap<std::string, TournamentObject> Tournaments;

    RECORD_FIELDS(Date, DateTimestamp, Tournaments)
};

/// A row of a tournament's leaderboard.
struct PlayerTournamnetEntry : ProfileLeaderboardEntry {
    std::optional<RewardObject> Reward;

    DERIVED_RECORD_FIELDS(ProfileLeaderboardEntry, Reward)
};

/// A player's state in their tournament.
struct TournamentStateCallback {
    std::string ProfileID;
    std::string PlayerTournamentID;
    std::string TournamentName;
    bool Joined = false;
    bool Finished = false;
    int TimeLeft = 0;
    std::vector<PlayerTournamnetEntry> Leaderboard;

    RECORD_FIELDS(ProfileID, PlayerTournamentID, TournamentName, Joined, Finished, TimeLeft,
                  Leaderboard)
};

/// How a tournament ended for a player.
struct TournamentFinishCallback {
    std::string ProfileID;
    int Position = 0;
    int PositionValue = 0;
    std::optional<RewardObject> Prize;
    std::string FinishTournamentID;
    std::string FinishTournamentName;
    TournamentMigration NewMigration = TournamentMigration::NONE;
    std::string NewTournamentID;
    std::string NewTournamentName;

    RECORD_FIELDS(ProfileID, Position, PositionValue, Prize, FinishTournamentID,
                  FinishTournamentName, NewMigration, NewTournamentID, NewTournamentName)
};

}  // namespace vorn
