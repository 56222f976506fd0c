/*
 * Stores one score per owner, statistic and version, and ranks them. PositionOf and RankedScores
 * use the same order: higher value, then earlier time, then smaller owner id. The two must change
 * together, so that a score at position 5 is the one RankedScores returns first when asked from 5.
 */
#include "server/store/scores.h"

#include "server/sql/sql.h"

namespace server::store {

std::optional<Score> FindScore(Sql& sql, const Board& board, std::string_view ownerID)
{
    return sql.First<Score>(
        "SELECT owner_id, value, reached FROM scores "
        "WHERE owner_id = $1 AND statistic = $2 AND version = $3",
        ownerID, board.statistic, board.version);
}

void SaveScore(Sql& sql, const Board& board, const Score& score)
{
    // The new value replaces the old one even when it is lower.
    sql.Run(
        "INSERT INTO scores VALUES ($1, $2, $3, $4, $5, $6) "
        "ON CONFLICT (owner_id, statistic, version) DO UPDATE SET value = $5, reached = $6",
        score.ownerID, board.kind, board.statistic, board.version, score.value, score.reached);
}

int PositionOf(Sql& sql, const Board& board, const Score& score)
{
    // Counts the scores that rank ahead. The leading value >= $4 confines the tests of time and id
    // to equal values. For a score of 50, a 70 and an earlier 50 count, but an earlier 40 doesn't,
    // so the position is 2.
    return sql.Count(
        "SELECT COUNT(*) FROM scores "
        "WHERE owner_kind = $1 AND statistic = $2 AND version = $3 AND value >= $4 "
        "AND (value > $4 OR reached < $5 OR (reached = $5 AND owner_id < $6))",
        board.kind, board.statistic, board.version, score.value, score.reached, score.ownerID);
}

std::vector<Score> RankedScores(Sql& sql, const Board& board, int first, int count)
{
    return sql.All<Score>(
        "SELECT owner_id, value, reached FROM scores "
        "WHERE owner_kind = $1 AND statistic = $2 AND version = $3 "
        "ORDER BY value DESC, reached, owner_id LIMIT $4 OFFSET $5",
        board.kind, board.statistic, board.version, count, first);
}

std::vector<std::string> StatisticsOf(Sql& sql, std::string_view ownerID)
{
    return sql.All<std::string>(
        "SELECT DISTINCT statistic FROM scores WHERE owner_id = $1 ORDER BY statistic", ownerID);
}

void RemoveScoresExcept(Sql& sql, std::string_view ownerID, std::string_view keptStatistic)
{
    sql.Run("DELETE FROM scores WHERE owner_id = $1 AND statistic <> $2", ownerID, keptStatistic);
}

void RemoveScoresBefore(Sql& sql, const Board& board)
{
    sql.Run("DELETE FROM scores WHERE owner_kind = $1 AND statistic = $2 AND version < $3",
            board.kind, board.statistic, board.version);
}

}  // namespace server::store
