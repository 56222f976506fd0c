/*
 * Keeps the scores of players and clans on boards and reads them back. A board is named by the
 * kind of owner, the statistic and the number of the current period, so a reset needs no clean-up:
 * once that number changes, reads and writes go to a new board.
 */
#include "server/rules/progress/statistics.h"

#include "server/rules/common/ids.h"
#include "server/rules/common/periods.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/common/saturating.h"

namespace server {
namespace {

Statistic RulesOf(const Call& call, const std::string& name)
{
    const Statistic* listed = vorn::FindBy(call.title.statistics, &Statistic::name, name);
    // A statistic that the title does not list still works, with the default rules of Statistic.
    return listed ? *listed : Statistic{name};
}

}  // namespace

store::Board CurrentBoard(const Call& call, store::OwnerKind kind, const std::string& statistic)
{
    return {kind, statistic, PeriodNumber(RulesOf(call, statistic).reset, call.now)};
}

store::Board BoardFor(const Call& call, std::string_view ownerID, const std::string& statistic)
{
    return CurrentBoard(call, IsClanID(ownerID) ? store::OwnerKind::Clan : store::OwnerKind::Player,
                        statistic);
}

std::optional<base::DateTime> NextReset(const Call& call, const std::string& statistic)
{
    return PeriodEnd(RulesOf(call, statistic).reset, call.now);
}

int ScoreOf(const Call& call, std::string_view ownerID, const std::string& statistic)
{
    const auto score = store::FindScore(call.sql, BoardFor(call, ownerID, statistic), ownerID);
    return score ? score->value : 0;
}

store::Score ChangeScore(const Call& call, const std::string& ownerID, const std::string& statistic,
                         ScoreChange change, int value)
{
    const store::Board board = BoardFor(call, ownerID, statistic);
    const auto before = store::FindScore(call.sql, board, ownerID);
    // A first score is stored as given in either mode. With 40 stored, an Update of 10 gives 10,
    // or 50 if the statistic sums.
    if (before && (change == ScoreChange::Add || RulesOf(call, statistic).sums))
        value = vorn::SaturatingAdd(before->value, value);
    // An unchanged value is not written, so the score keeps its earlier time.
    if (before && before->value == value) return *before;

    const store::Score after{ownerID, value, call.now};
    store::SaveScore(call.sql, board, after);
    return after;
}

vorn::StatisticsInfo StatisticsOf(const Call& call, std::string_view ownerID)
{
    vorn::StatisticsInfo info;
    for (const std::string& name : store::StatisticsOf(call.sql, ownerID)) {
        const store::Board board = BoardFor(call, ownerID, name);
        // A statistic without a score on the current board is left out, not shown as 0.
        if (const auto score = store::FindScore(call.sql, board, ownerID)) {
            info.Statistics[name] = {score->value, store::PositionOf(call.sql, board, *score)};
        }
    }
    return info;
}

}  // namespace server
