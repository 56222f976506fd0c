/*
 * Keeps the battle pass progress of one account and works out which run of a pass is current. The
 * constructor loads the states of all passes from one stored JSON value, the methods change them
 * in memory, and Save writes them back. Access to a pass goes through Of, which first closes an
 * ended run, begins the new one and uses up ticket copies left in the inventory. The free
 * functions above the class's methods derive runs, levels and tickets from the title data without
 * changing anything.
 */
#include "server/rules/progress/battle_pass_progress.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/json.h"
#include "base/log.h"
#include "server/rules/economy/wallet.h"
#include "server/rules/progress/rewards.h"
#include "server/store/holdings.h"
#include "server/store/owner_data.h"
#include "services/backend/wire/protocol.h"
#include "vorn/core/records/common/keys.h"
#include "vorn/core/records/common/lists.h"

namespace server {
namespace {

using vorn::BattlePassInstance;
using vorn::BattlePassUserData;

constexpr auto kDataKey = vorn::ProfileDataKeys::ProfileBattleDataKey;
// The zone arrives in milliseconds, so this allows 50,400,000 either way. UTC+14 is the furthest
// offset in use.
constexpr base::TimeSpan kLargestZone = std::chrono::hours(14);

/// A multiplier of 0 or below counts as none.
double Multiplier(float value)
{
    return value > 0 ? value : 1.0;
}

// Access is only ever added: a flag that is already set stays set when a ticket without it
// follows.
void Grant(vorn::BattlePassInstanceAccess& to, const vorn::BattlePassInstanceAccess& from)
{
    to.PremiumAccess |= from.PremiumAccess;
    to.ExtraLevelAccess |= from.ExtraLevelAccess;
    to.BankAccess |= from.BankAccess;
    to.TasksAccess |= from.TasksAccess;
    to.DisableTimeLimit |= from.DisableTimeLimit;
}

// Counts what GetLevelReward would hand out now. The progress is passed along for its timer check.
int CollectableRewards(const BattlePassInstance& pass, const BattlePassUserData& data,
                       PassProgress& progress)
{
    const auto levels = pass.GetLevelTree();
    const int reached = PassLevel(pass, data);
    int count = 0;
    // The second condition matters for a pass without levels, where PassLevel still returns 0.
    for (int index = 0; index <= reached && index < std::ssize(levels); ++index) {
        // Levels open in order, so after the first locked one all later ones are locked too and
        // the loop can stop.
        if (progress.IsLockedByTimer(pass, index)) break;
        const vorn::BattlePassLevel& level = levels[index];
        const auto due = [&](const std::optional<vorn::RewardObject>& reward,
                             const std::vector<int>& collected) {
            return reward && !reward->IsEmpty() && !vorn::Contains(collected, index);
        };
        // Each true adds 1. A level with both rewards uncollected counts 2 with premium access and
        // 1 without.
        count += due(level.DefaultReward, data.CollectedSimpleReward);
        if (data.PremiumAccess) count += due(level.PremiumReward, data.CollectedPremiumReward);
    }
    return count;
}

/// The copies of a paid ticket in an account's inventory. Purchases give a ticket's access at
/// once, so these are only those that purchases left there before they did.
std::vector<store::Item> BoughtCopies(const Call& call, std::string_view accountID,
                                      const vorn::BattlePassTicket& ticket)
{
    auto copies = store::CopiesOf(call.sql, accountID, ticket.GetCatalogID(), call.now);
    // Drops items of other catalogs that share the id, and copies with offeredIn set, so that
    // neither is used up.
    std::erase_if(copies, [](const store::Item& item) {
        return item.catalogID != vorn::CatalogKeys::BattlePassCatalogID || item.offeredIn;
    });
    return copies;
}

}  // namespace

// Runs follow each other without a gap, and the number in the instance id tells them apart. A pass
// without a start date has one endless run under its plain id.
PassRun RunOf(const BattlePassInstance& pass, base::DateTime now)
{
    if (!pass.StartDate) return {.instanceID = pass.ID, .running = true};
    const base::DateTime first = *pass.StartDate;
    // Without a duration there is a single run with no end. Returning here also keeps the division
    // below from dividing by zero.
    if (pass.DurationInHours <= 0) {
        return {.instanceID = pass.ID + "-1", .running = now >= first, .start = first};
    }
    const base::TimeSpan length = std::chrono::hours(pass.DurationInHours);
    // Whole lengths since the first start. With 24 hours a run and 60 hours passed, this is 2, so
    // the id ends in -3, the run started at hour 48 and ends at hour 72. Before the first start
    // the number stays 0, and the first run is given as not running.
    const std::int64_t run = now < first ? 0 : (now - first) / length;
    const base::DateTime start = first + run * length;
    return {.instanceID = fmt::format("{}-{}", pass.ID, run + 1),
            .running = now >= first,
            .start = start,
            .end = start + length};
}

const BattlePassInstance& RequirePass(const Call& call, std::string_view passID)
{
    const auto* pass =
        vorn::FindBy(call.title.battlePasses.Instances, &BattlePassInstance::ID, passID);
    // A pass switched off in the title data gets the same answer as one that does not exist.
    Require(pass && pass->IsActive, ErrorCode::BATTLE_PASS_NOT_FOUND,
            "There is no such battle pass");
    return *pass;
}

const BattlePassInstance& RequireRunningPass(const Call& call, std::string_view passID)
{
    const BattlePassInstance& pass = RequirePass(call, passID);
    Require(RunOf(pass, call.now).running, ErrorCode::BATTLE_PASS_NOT_ACTIVE,
            "This battle pass has not started yet");
    return pass;
}

BattlePassInstance ShownPass(const Call& call, const BattlePassInstance& pass)
{
    const PassRun run = RunOf(pass, call.now);
    // Changes a copy, as the title data is shared. In the copy, IsActive says whether the run has
    // started, not whether the title has the pass switched on.
    BattlePassInstance shown = pass;
    shown.InstanceID = run.instanceID;
    shown.IsActive = run.running;
    shown.StartDate = run.start;
    shown.EndDate = run.end;
    return shown;
}

const vorn::BattlePassTicket& RequireTicket(const BattlePassInstance& pass,
                                            std::string_view ticketID)
{
    // The free ticket is kept apart from the paid ones, so it needs its own comparison.
    if (pass.FreeTicket && pass.FreeTicket->ID == ticketID) return *pass.FreeTicket;
    return Found(vorn::FindBy(pass.PaidTickets, &vorn::BattlePassTicket::ID, ticketID),
                 ErrorCode::TICKET_NOT_FOUND, "This battle pass has no such ticket");
}

// Extra levels need both the pass setting and the player's access. With 50 levels and 10 extra
// ones this gives 50 or 60.
int ReachableLevels(const BattlePassInstance& pass, const BattlePassUserData& data)
{
    const bool extra = pass.ExtraLevelsEnabled && data.ExtraLevelAccess;
    return static_cast<int>(pass.LevelTree.size() + (extra ? pass.ExtraLevelTree.size() : 0));
}

// The result is an index from 0. With a step of 100, 250 experience gives 2, but a pass with two
// reachable levels holds it at 1. The inner max calls avoid a division by zero and an upper bound
// below 0.
int PassLevel(const BattlePassInstance& pass, const BattlePassUserData& data)
{
    return std::clamp(data.CurrentExp / std::max(1, pass.ExpStep), 0,
                      std::max(0, ReachableLevels(pass, data) - 1));
}

PassProgress::PassProgress(const Call& call, std::string accountID, int timeZone)
    : call(call), accountID(std::move(accountID)), zone(std::chrono::milliseconds(timeZone))
{
    RequireValid(zone >= -kLargestZone && zone <= kLargestZone, "The time zone is not valid");
    // The parameter of the same name was moved from above, so the member must be named through
    // this.
    const auto stored = store::FindData(call.sql, this->accountID, kDataKey);
    if (!stored) return;
    // The raw text is kept so that Save can tell whether anything changed.
    loaded = stored->value;
    auto read = base::FromJson<vorn::BattlePassUserStatesData>(stored->value);
    if (read) {
        states = std::move(*read);
    } else {
        base::log::Error("the battle pass progress of {} is unreadable: {}", this->accountID,
                         read.Error());
    }
}

BattlePassUserData PassProgress::Begin(const BattlePassInstance& pass, const PassRun& run) const
{
    BattlePassUserData data{.BattlePassID = pass.ID, .InstanceID = run.instanceID};
    if (pass.FreeTicket) {
        // Only the access part is overwritten; the pass and instance ids set above stay.
        static_cast<vorn::BattlePassInstanceAccess&>(data) = *pass.FreeTicket;
    }
    // For a player two hours ahead of UTC at 23:30 UTC, local time is 01:30 on the next day. Its
    // midnight is stored as 22:00 UTC, half an hour after which rewards would be counted from a
    // new day.
    if (pass.TimeLimitedRewardEnabled) {
        // The rewards open at the player's local midnights.
        data.LimitStartDate = (call.now + zone).StartOfDay() - zone;
    }
    return data;
}

// Pays the bank rewards of the levels that the ended run reached, merged into a single delivery.
// It takes the ended data as an argument, so the level and the access are those of that run.
void PassProgress::PayBank(const BattlePassInstance& pass, const BattlePassUserData& ended)
{
    if (!pass.BankEnabled || !ended.BankAccess) return;
    const auto levels = pass.GetLevelTree();
    std::optional<vorn::RewardObject> bank;
    for (int index = 0; index <= PassLevel(pass, ended) && index < std::ssize(levels); ++index) {
        if (const auto& reward = levels[index].BankReward)
            bank = bank ? bank->MergeReward(reward) : reward;
    }
    DeliverReward(call, accountID, bank, pass.BankRewardDelivery);
}

// The one way to reach the data of a pass. Runs are closed only when somebody asks: if the last
// visit was in run 1 and it is now run 4, the bank of run 1 is paid once and run 4 begins.
BattlePassUserData& PassProgress::Of(const BattlePassInstance& pass)
{
    const PassRun run = RunOf(pass, call.now);
    BattlePassUserData* data = base::Find(states.States, pass.ID);
    if (!data || data->InstanceID != run.instanceID) {
        // Must come before the assignment below, which overwrites the ended run's data.
        if (data) PayBank(pass, *data);
        states.States[pass.ID] = Begin(pass, run);
    }
    // The id is noted before the tickets are used. ApplyTicket calls Of again, and without the
    // note that call would come back here without end. The state must also exist by now, since
    // UseBoughtTickets reads it.
    if (ticketsUsed.insert(pass.ID).second) UseBoughtTickets(pass);
    return states.States.at(pass.ID);
}

void PassProgress::UseBoughtTickets(const BattlePassInstance& pass)
{
    for (const vorn::BattlePassTicket& ticket : pass.PaidTickets) {
        for (const store::Item& bought : BoughtCopies(call, accountID, ticket)) {
            // Each copy is taken away whatever happens next: it is either applied or paid back at
            // the price it was bought for. A copy that cost nothing is just removed.
            store::RemoveItem(call.sql, bought.id);
            // Checked anew for each copy. Of two copies of a ticket that cannot be bought twice,
            // the first is applied and recorded, and the second is refunded.
            const bool heldForGood =
                ticket.PurchaseType == vorn::VornPurchaseType::NOT_CONSUMABLE &&
                vorn::Contains(states.States.at(pass.ID).PurchasedTickets, ticket.GetCatalogID());
            if (!heldForGood && RunOf(pass, call.now).running) {
                ApplyTicket(pass, ticket);
            } else if (bought.price > 0 && !bought.currency.empty()) {
                ChangeBalance(call, accountID, bought.currency, bought.price);
            }
        }
    }
}

bool PassProgress::IsLockedByTimer(const BattlePassInstance& pass, int levelIndex)
{
    const BattlePassUserData& data = Of(pass);
    if (!pass.TimeLimitedRewardEnabled || pass.AvailableRewardsPerDay <= 0 ||
        data.DisableTimeLimit || !data.LimitStartDate) {
        return false;
    }
    // Whole days until the level opens. With 2 rewards a day, levels 0 and 1 open at once, and
    // level 5 opens 5 / 2 = 2 days after the start date.
    const auto day = std::chrono::days(levelIndex / pass.AvailableRewardsPerDay);
    return *data.LimitStartDate + day > call.now;
}

vorn::BattlePassUserInfo PassProgress::Info(const BattlePassInstance& pass)
{
    const PassRun run = RunOf(pass, call.now);
    // Of runs before the values are read, so the info describes the current run even if this call
    // has just begun it.
    const BattlePassUserData& data = Of(pass);
    const int level = PassLevel(pass, data);
    vorn::BattlePassUserInfo info;
    static_cast<vorn::BattlePassInstanceAccess&>(info) = data;
    info.ProfileID = accountID;
    info.BattlePassID = pass.ID;
    info.InstanceID = run.instanceID;
    info.BattlePassName = pass.DisplayName;
    info.IsActive = run.running;
    info.PlayerLevel = level;
    info.PlayerExp = data.CurrentExp;
    info.ExpStep = pass.ExpStep;
    // With a step of 100, 250 experience at level 2 shows 50. At the last level the rest can
    // exceed a step, and the clamp then shows a full bar of 100.
    info.ExpOfCurrentLevel = std::clamp(data.CurrentExp - level * pass.ExpStep, 0, pass.ExpStep);
    info.RewardBadgeCount = run.running ? CollectableRewards(pass, data, *this) : 0;
    info.CollectedSimpleReward = data.CollectedSimpleReward;
    info.CollectedPremiumReward = data.CollectedPremiumReward;
    info.PurchasedTickets = data.PurchasedTickets;
    info.EndDate = run.end;
    if (data.LimitStartDate) {
        // The client compares it with its own clock, so it is given in the device's time.
        info.LimitStartDate =
            base::DateTime((*data.LimitStartDate + zone).Ticks(), base::DateTime::Kind::Local);
    }
    info.CustomDataClassName = pass.CustomDataClassName;
    info.CustomRawData = pass.CustomRawData;
    return info;
}

int PassProgress::AddExperience(const BattlePassInstance& pass, int amount)
{
    BattlePassUserData& data = Of(pass);
    // The two multipliers stack: 10 points with 1.5 from the pass and 2 from the player give 30.
    // The sum is kept as a double and limited to the pass's maximum before it becomes an int
    // again, so a huge amount cannot overflow.
    const double gained =
        std::round(amount * Multiplier(pass.GainExpMultiplier) * Multiplier(data.ExpMultiply));
    const double total = std::clamp<double>(data.CurrentExp + gained, 0, pass.GetMaxExpValue());
    data.CurrentExp = static_cast<int>(total);
    return data.CurrentExp;
}

void PassProgress::ApplyTicket(const BattlePassInstance& pass, const vorn::BattlePassTicket& ticket)
{
    BattlePassUserData& data = Of(pass);
    Grant(data, ticket);
    // A ticket normally never lowers the multiplier: a player with 3 keeps it when a ticket brings
    // 2. With OverrideExpMultiply set, the same ticket makes it 2.
    data.ExpMultiply = ticket.OverrideExpMultiply ? ticket.ExpMultiply
                                                  : std::max(data.ExpMultiply, ticket.ExpMultiply);
    if (ticket.SkipLevel && ticket.SkipLevelCount > 0) {
        // Skipped levels are added as experience: 3 levels with a step of 100 turn 250 into 550.
        // The product is taken in 64 bits and limited to the maximum before the cast.
        const std::int64_t skipped = std::int64_t{ticket.SkipLevelCount} * pass.ExpStep;
        data.CurrentExp = static_cast<int>(
            std::min<std::int64_t>(data.CurrentExp + skipped, pass.GetMaxExpValue()));
    }
    // Recorded so that a ticket that cannot be bought twice is recognised during this run.
    data.AddPurchasedTicket(ticket.GetCatalogID());
}

void PassProgress::Forget(const BattlePassInstance& pass)
{
    // Without an entry, the next Of begins a new run and has no ended data whose bank it could
    // pay.
    states.States.erase(pass.ID);
}

void PassProgress::Save() const
{
    const std::string json = base::ToJson(states, services::kWireStyle);
    // Skips the write when the text equals what was loaded, so calls that only look at the
    // progress usually cost no write.
    if (json != loaded) store::SaveData(call.sql, accountID, kDataKey, json, call.now);
}

}  // namespace server
