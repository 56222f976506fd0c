#include "server/rules/call.h"
#include "server/rules/common/periods.h"
#include "server/rules/common/weighted_draw.h"
#include "server/rules/economy/items.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/actions.h"
#include "server/rules/progress/rewards.h"
#include "server/store/roulette_spins.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/roulette/functions.h"

namespace server {
namespace {

using vorn::RoulettePosition;

vorn::RouletteTable GetTable(const Call& call, const vorn::FunctionBaseRequest&)
{
    return call.title.roulette;
}

/// Takes one of today's free spins, or else one use of a wheel ticket.
void PayForSpin(const Call& call)
{
    const RouletteSettings& rules = call.title.rouletteSpins;
    const int today = PeriodNumber(vorn::DatePeriod::Day, call.now);
    if (const int spins = store::SpinsOn(call.sql, call.caller.id, today);
        spins < rules.freeSpinsPerDay) {
        return store::SaveSpins(call.sql, call.caller.id, today, spins + 1);
    }
    for (store::Item& ticket : store::CopiesOf(call.sql, call.caller.id, rules.ticket, call.now)) {
        if (ticket.offeredIn || ticket.catalogID != vorn::CatalogKeys::ItemsCatalogID) continue;
        SpendUses(call, ticket, 1);
        return;
    }
    throw Refusal{ErrorCode::ACTION_BLOCKED,
                  "Today's free spin is used up. A wheel ticket buys another"};
}

/// The wheel stops by chance, each position as likely as its weight; its reward is granted at once.
vorn::FunctionSpinRouletteResult Spin(const Call& call, const vorn::FunctionBaseRequest&)
{
    const std::vector<RoulettePosition>& positions = call.title.roulette.Positions;
    Require(!positions.empty(), ErrorCode::ROULETTE_NOT_CONFIGURED);
    PayForSpin(call);

    const RoulettePosition& won = *DrawByWeight(positions, &RoulettePosition::Weight);
    vorn::FunctionSpinRouletteResult result{.DroppedPosition = won};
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
