/*
 * Serves ranked boards of players and clans and takes in new scores. Reads choose a board by
 * statistic and version, fetch a stretch of ranked scores and turn each into an entry through the
 * Row overload that fits the request type. The friends' board is ranked in memory instead, because
 * its positions count only the caller and their friends. Writes go through WriteScore, which
 * guards the statistic's name and reports the resulting value and position.
 */
#include <algorithm>

#include "server/rules/call.h"
#include "server/rules/clans/membership.h"
#include "server/rules/common/entities.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/statistics.h"
#include "server/store/friends.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/leaderboard/functions.h"

namespace server {
namespace {

using vorn::FunctionGetClanLeaderboardRequest;
using vorn::FunctionGetClanLeaderboardResult;
using vorn::FunctionGetLeaderboardRequest;
using vorn::FunctionGetLeaderboardResult;

constexpr int kDefaultRows = 10;
constexpr int kMaxRows = 100;
constexpr std::size_t kMaxStatistics = 50;
constexpr std::size_t kMaxNameBytes = 50;

// Passed as a template argument, so that each choice becomes a separate handler with the plain
// signature that registration takes.
enum class Window { FromPosition, AroundOwner };

// A count of zero or less means the default: 0 gives 10 rows, 25 gives 25 and 250 is cut to 100.
int RowsWanted(int maxCount)
{
    return maxCount > 0 ? std::min(maxCount, kMaxRows) : kDefaultRows;
}

template <class Request>
store::Board BoardAskedFor(const Call& call, store::OwnerKind kind, const Request& request)
{
    RequireValid(!request.StatisticName.empty(), "Name a statistic");
    store::Board board = CurrentBoard(call, kind, request.StatisticName);
    // The current version is used unless the request names one, which may be a different run of
    // the same statistic.
    board.version = request.Version.value_or(board.version);
    return board;
}

vorn::ProfileLeaderboardEntry Row(const Call& call, const FunctionGetLeaderboardRequest& request,
                                  const store::Score& score, int position)
{
    return {DescribeProfile(call, score.ownerID, request.Constraints), position, score.value};
}

// ReadBoard picks between the Row overloads by request type, so another kind of board needs its
// own overload as well as its own result type.
vorn::ClanLeaderboardEntry Row(const Call& call, const FunctionGetClanLeaderboardRequest& request,
                               const store::Score& score, int position)
{
    return {DescribeClan(call, score.ownerID, request.Constraints), position, score.value};
}

/// A stretch of a board, with the owner's own row. Around an owner without one it is the top.
template <class Result, class Request>
Result ReadBoard(const Call& call, store::OwnerKind kind, const std::string& ownerID,
                 const Request& request, Window window)
{
    const store::Board board = BoardAskedFor(call, kind, request);
    const int count = RowsWanted(request.MaxCount);
    const auto own = store::FindScore(call.sql, board, ownerID);
    // The 0 for a missing score only steers the window to the top. It is not reported as a
    // position, because ownRow stays empty in that case.
    const int ownPosition = own ? store::PositionOf(call.sql, board, *own) : 0;

    // Around the owner, half the rows come before their own: at position 20 with 10 rows the
    // stretch starts at 15 and runs to 24. At position 3 the start would be -2 and is raised to 0,
    // as is a negative start in the request.
    int position =
        std::max(0, window == Window::AroundOwner ? ownPosition - count / 2 : request.StartPostion);
    decltype(Result::Leaderboard) rows;
    // The range is fetched once, before the loop, so raising position inside it numbers the rows
    // without moving the stretch. Tied scores therefore get different positions.
    for (const store::Score& score : store::RankedScores(call.sql, board, position, count)) {
        rows.push_back(Row(call, request, score, position++));
    }
    const auto ownRow = own ? std::optional(Row(call, request, *own, ownPosition)) : std::nullopt;
    return {std::move(rows), ownRow, NextReset(call, board.statistic), board.version};
}

template <Window window>
FunctionGetLeaderboardResult GetPlayers(const Call& call,
                                        const FunctionGetLeaderboardRequest& request)
{
    return ReadBoard<FunctionGetLeaderboardResult>(call, store::OwnerKind::Player, call.subjectID,
                                                   request, window);
}

template <Window window>
FunctionGetClanLeaderboardResult GetClans(const Call& call,
                                          const FunctionGetClanLeaderboardRequest& request)
{
    // A clan that is not found does not fail the call at this point; its ID is just not passed on.
    const std::string clanID = store::FindClan(call.sql, request.ClanID) ? request.ClanID : "";
    return ReadBoard<FunctionGetClanLeaderboardResult>(call, store::OwnerKind::Clan, clanID,
                                                       request, window);
}

/// The caller and their friends, with positions among themselves.
FunctionGetLeaderboardResult GetFriends(const Call& call,
                                        const FunctionGetLeaderboardRequest& request)
{
    const store::Board board = BoardAskedFor(call, store::OwnerKind::Player, request);
    auto ids = store::Related(call.sql, call.caller.id, store::Relation::Friend);
    // The caller is not in their own friend list, so they have to be added to be ranked with the
    // others.
    ids.push_back(call.caller.id);
    std::vector<store::Score> scores;
    for (const std::string& id : ids) {
        // Players without a score on this board are left out, not ranked as zero.
        if (const auto score = store::FindScore(call.sql, board, id)) scores.push_back(*score);
    }
    // The values are swapped between the two sides to put the highest first, while time and ID
    // stay in ascending order. Of two players with 90 points, the one who reached it earlier
    // leads, and the ID settles an exact tie so that the order is the same on each read.
    std::ranges::sort(scores, [](const store::Score& a, const store::Score& b) {
        return std::tie(b.value, a.reached, a.ownerID) < std::tie(a.value, b.reached, b.ownerID);
    });

    FunctionGetLeaderboardResult result{.NextReset = NextReset(call, board.statistic),
                                        .Version = board.version};
    // The loop goes on past the last wanted row because the caller may rank lower. With 10 rows
    // wanted and the caller at position 14, they are missing from Leaderboard but still get
    // ProfileEntry.
    for (int position = 0; position < std::ssize(scores); ++position) {
        const store::Score& score = scores[position];
        if (position < RowsWanted(request.MaxCount))
            result.Leaderboard.push_back(Row(call, request, score, position));
        if (score.ownerID == call.caller.id)
            result.ProfileEntry = Row(call, request, score, position);
    }
    return result;
}

template <class Result, class Request>
Result WriteScore(const Call& call, const std::string& ownerID, const Request& request,
                  ScoreChange change)
{
    const std::string& name = request.StatisticName;
    // Both experience statistics are refused before anything is written, for players and clans
    // alike, whichever kind of owner the score has.
    Require(name != vorn::StatisticKeys::PlayerExpirienceStatistic &&
                name != vorn::StatisticKeys::ClanExpirienceStatistic,
            ErrorCode::NOT_ENOUGH_RIGHTS);
    // The limit is in bytes, so a name with letters outside ASCII reaches it with fewer
    // characters.
    RequireValid(!name.empty() && name.size() <= kMaxNameBytes,
                 "The statistic's name is empty or too long");
    const store::Score score = ChangeScore(call, ownerID, name, change, request.StatisticValue);
    // Counted after the change, so a new statistic is included: the 50th is accepted and the 51st
    // refused, while an owner who already has 50 can go on changing those.
    RequireValid(store::StatisticsOf(call.sql, ownerID).size() <= kMaxStatistics,
                 "There is no room for another statistic");
    // The value comes from the stored score and not from the request, since the two differ when
    // the change is an Add.
    return {ownerID, name, score.value,
            store::PositionOf(call.sql, BoardFor(call, ownerID, name), score)};
}

template <ScoreChange change>
vorn::FunctionUpdateStatisticResult ScorePlayer(const Call& call,
                                                const vorn::FunctionUpdateStatisticRequest& request)
{
    return WriteScore<vorn::FunctionUpdateStatisticResult>(call, call.caller.id, request, change);
}

template <ScoreChange change>
vorn::FunctionUpdateClanStatisticResult ScoreClan(
    const Call& call, const vorn::FunctionUpdateClanStatisticRequest& request)
{
    // The clan ID comes from the request, so this check must come before the write; WriteScore
    // itself does not ask who is calling.
    RequirePermission(call, request.ClanID, ClanRolePermission::UPDATE_STATISTICS);
    return WriteScore<vorn::FunctionUpdateClanStatisticResult>(call, request.ClanID, request,
                                                               change);
}

/// Experience stays, or every level's reward could be earned again.
vorn::FunctionEmptyResult ResetScores(const Call& call, const vorn::FunctionBaseRequest&)
{
    store::RemoveScoresExcept(call.sql, call.caller.id,
                              vorn::StatisticKeys::PlayerExpirienceStatistic);
    return {};
}

}  // namespace

// The boards open to Anyone are read for the call's subject or for a named clan, while the
// friends' board and the player writes use the caller's own ID.
void AddLeaderboardOperations(Operations& operations)
{
    operations.Reads(functions::GetLeaderboardMethod, GetPlayers<Window::FromPosition>,
                     Subject::Anyone);
    operations.Reads(functions::GetLeaderboardAroundProfileMethod, GetPlayers<Window::AroundOwner>,
                     Subject::Anyone);
    operations.Reads(functions::GetFriendsLeaderboardMethod, GetFriends);
    operations.Reads(functions::GetClanLeaderboardMethod, GetClans<Window::FromPosition>,
                     Subject::Anyone);
    operations.Reads(functions::GetLeaderboardAroundClanMethod, GetClans<Window::AroundOwner>,
                     Subject::Anyone);
    operations.Writes(functions::UpdateStatisticMethod, ScorePlayer<ScoreChange::Update>);
    operations.Writes(functions::AddStatisticMethod, ScorePlayer<ScoreChange::Add>);
    operations.Writes(functions::UpdateClanStatisticMethod, ScoreClan<ScoreChange::Update>);
    operations.Writes(functions::AddClanStatisticMethod, ScoreClan<ScoreChange::Add>);
    operations.Writes(functions::ResetProfileStatisticsMethod, ResetScores);
}

}  // namespace server
