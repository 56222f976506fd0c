#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/record.h"

namespace server {
class Sql;
}

namespace server::store {

NAMED_ENUM(OwnerKind, Player, Clan);

/// One ranking: the players or the clans, by one statistic, in one of its periods.
struct Board {
    OwnerKind kind = OwnerKind::Player;
    std::string statistic;
    int version = 0;
};

/// Of two equal scores, the one reached first ranks higher.
struct Score {
    std::string ownerID;
    int value = 0;
    base::DateTime reached;

    RECORD_FIELDS(ownerID, value, reached)
};

std::optional<Score> FindScore(Sql& sql, const Board& board, std::string_view ownerID);
void SaveScore(Sql& sql, const Board& board, const Score& score);
/// From 0.
int PositionOf(Sql& sql, const Board& board, const Score& score);
std::vector<Score> RankedScores(Sql& sql, const Board& board, int first, int count);
/// The statistics in which an owner has a score, in any period.
std::vector<std::string> StatisticsOf(Sql& sql, std::string_view ownerID);
void RemoveScoresExcept(Sql& sql, std::string_view ownerID, std::string_view keptStatistic);
/// Removes the periods that came before the board's.
void RemoveScoresBefore(Sql& sql, const Board& board);

}  // namespace server::store
