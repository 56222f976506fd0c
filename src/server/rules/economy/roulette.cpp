/*
 * Serves the roulette table and carries out spins. A spin is first counted against the caller's
 * allowance for the day, then a position is drawn, and its reward and events are applied within
 * the same call. Spins are stored by day number, so no reset step is needed.
 */
#include "server/rules/call.h"
#include "server/rules/common/periods.h"
#include "server/rules/common/weighted_draw.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/actions.h"
#include "server/rules/progress/rewards.h"
#include "server/store/roulette_spins.h"
#include "vorn/core/records/roulette/functions.h"

namespace server {
namespace {

using vorn::RoulettePosition;

vorn::RouletteTable GetTable(const Call& call, const vorn::FunctionBaseRequest&)
{
    return call.title.roulette;
}

/// Counts one of the day's spins, which cost nothing.
void TakeSpin(const Call& call)
{
    const int today = PeriodNumber(vorn::DatePeriod::Day, call.now);
    const int spins = store::SpinsOn(call.sql, call.caller.id, today);
    // With 3 spins a day, stored counts 0, 1 and 2 pass and the fourth try is refused.
    Require(spins < call.title.rouletteSpins.spinsPerDay, ErrorCode::ACTION_BLOCKED,
            "The wheel is yours again tomorrow");
    store::SaveSpins(call.sql, call.caller.id, today, spins + 1);
}

/// The wheel stops by chance, each position as likely as its weight; its reward is granted at once.
vorn::FunctionSpinRouletteResult Spin(const Call& call, const vorn::FunctionBaseRequest&)
{
    const std::vector<RoulettePosition>& positions = call.title.roulette.Positions;
    // Checked before TakeSpin, so an empty wheel does not use up a spin.
    Require(!positions.empty(), ErrorCode::ROULETTE_NOT_CONFIGURED);
    TakeSpin(call);

    const RoulettePosition& won = *DrawByWeight(positions, &RoulettePosition::Weight);
    vorn::FunctionSpinRouletteResult result{.DroppedPosition = won};
    // A position without a reward is a valid result: the spin is used and RewardResult stays
    // unset.
    if (won.Reward && !won.Reward->IsEmpty())
        result.RewardResult = GrantReward(call, call.caller.id, *won.Reward);
    if (won.Events) RunActions(call, call.caller.id, *won.Events);
    return result;
}

}  // namespace

void AddRouletteOperations(Operations& operations)
{
    operations.Reads(functions::GetRouletteTableMethod, GetTable);
    operations.Writes(functions::SpinRouletteMethod, Spin);
}

}  // namespace server
