/*
 * Turns the experience of a player or clan into a level and pays for the levels passed. Experience
 * is kept as a score by the statistics functions, and the level is worked out from that score and
 * the level table at each read. AddExperience takes the level before and after it changes the
 * score, and PassLevels pays for the rows between. Paying can lead back here, since GrantReward
 * calls AddExperience for a reward that holds experience.
 */
#include "server/rules/progress/levels.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "server/rules/common/ids.h"
#include "server/rules/progress/actions.h"
#include "server/rules/progress/rewards.h"
#include "server/rules/progress/statistics.h"
#include "vorn/core/records/common/keys.h"

namespace server {
namespace {

std::string ExperienceStatistic(const std::string& ownerID)
{
    return IsClanID(ownerID) ? vorn::StatisticKeys::ClanExpirienceStatistic
                             : vorn::StatisticKeys::PlayerExpirienceStatistic;
}

const vorn::LevelTable& TableFor(const Call& call, const std::string& ownerID)
{
    if (IsClanID(ownerID)) return call.title.clans.LevelTable;
    return call.title.levels;
}

/// Gives what the rows from `first` up to `end` hold in store.
template <class Table>
std::optional<vorn::GrantRewardResult> PassLevels(const Call& call, const std::string& ownerID,
                                                  const Table& table, int first, int end)
{
    // Rewards are merged so that several levels passed at once make one delivery. Going from level
    // 1 to 3 covers rows 1 and 2, since row 0 is the one that makes level 1.
    std::optional<vorn::RewardObject> reward;
    for (int row = first; row < end; ++row) {
        if (const auto& ofLevel = table.Table[row].Reward)
            reward = reward ? reward->MergeReward(ofLevel) : ofLevel;
        if (row < std::ssize(table.LevelEvents)) RunActions(call, ownerID, table.LevelEvents[row]);
    }
    return DeliverReward(call, ownerID, reward, table.RewardDelivery);
}

template <class Table>
void Begin(const Call& call, const std::string& ownerID, const Table& table)
{
    DeliverReward(call, ownerID, table.RegistrationPrize, table.RewardDelivery);
    if (table.RegistrationEvents) RunActions(call, ownerID, *table.RegistrationEvents);
}

}  // namespace

vorn::LevelInfo LevelOf(const Call& call, const std::string& ownerID)
{
    const auto& rows = TableFor(call, ownerID).Table;
    const int experience = ScoreOf(call, ownerID, ExperienceStatistic(ownerID));
    // The rows must rise by experience for this search to work. With rows at 0, 100 and 250, a
    // score of 100 gives level 2, since a threshold counts once it is met exactly; PrevLevelExp is
    // then 100 and NextLevelExp 250.
    const auto next =
        std::ranges::upper_bound(rows, experience, {}, &vorn::LevelDetail::Expirience);
    const int began = next == rows.begin() ? 0 : std::prev(next)->Expirience;
    return {.TargetID = ownerID,
            .Type = IsClanID(ownerID) ? vorn::VornEntityType::CLAN : vorn::VornEntityType::PLAYER,
            .CurrentLevel = static_cast<int>(next - rows.begin()),
            .PrevLevelExp = began,
            .NextLevelExp = next == rows.end() ? began : next->Expirience,
            .CurrentExp = experience,
            .NextLevelReward = next == rows.end() ? std::nullopt : next->Reward};
}

vorn::FunctionAddExpirienceResult AddExperience(const Call& call, const std::string& ownerID,
                                                int amount)
{
    RequireValid(amount >= 0, "Experience cannot be taken away");
    const double multiplied = std::round(double{TableFor(call, ownerID).GetExpMultiply()} * amount);
    const int before = LevelOf(call, ownerID).CurrentLevel;
    // Clamped while still a double, because converting one outside the range of int is undefined.
    ChangeScore(call, ownerID, ExperienceStatistic(ownerID), ScoreChange::Add,
                static_cast<int>(std::clamp<double>(multiplied, 0, INT_MAX)));
    // Read before PassLevels, whose reward may add experience of its own. That inner call pays for
    // the levels it passes, and a later reading here would pay for them twice.
    const int after = LevelOf(call, ownerID).CurrentLevel;

    auto reward = IsClanID(ownerID)
                      ? PassLevels(call, ownerID, call.title.clans.LevelTable, before, after)
                      : PassLevels(call, ownerID, call.title.levels, before, after);
    return LevelOf(call, ownerID).ToAddExpResult(after > before, std::move(reward));
}

void BeginLevels(const Call& call, const std::string& ownerID)
{
    // Adding 0 stores a score of 0 for an owner without one and leaves an existing score alone.
    ChangeScore(call, ownerID, ExperienceStatistic(ownerID), ScoreChange::Add, 0);
    IsClanID(ownerID) ? Begin(call, ownerID, call.title.clans.LevelTable)
                      : Begin(call, ownerID, call.title.levels);
}

}  // namespace server
