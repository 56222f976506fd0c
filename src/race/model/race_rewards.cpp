/*
 * Works out a race's pay from its table of rewards and its outcome, and scales the total for an
 * ad. CalculateRewards fills the race, start and shift rows first, since the team bonus is a share
 * of their sum and the total then adds the bonus to that sum. AdMultiplicator picks the factor
 * that Multiplied later applies. Nothing here keeps state between calls.
 */
#include "race/model/race_rewards.h"

#include "cars/model/values/calculator_percentage.h"
#include "modes/model/rewards/race_rewards_holder.h"

namespace race {
namespace {

using cars::CalculatorPercentage;
using core::RaceRewardsType;
using modes::RaceRewardsHolder;

constexpr float kVipRaisePercent = 25;
constexpr float kTeamBonusPercent = 5;

/// A factor is offered as long as the multiplied sum stays within its limit.
struct AdOffer {
    float factor;
    float mostCoins;
};
// Ordered from the greatest factor down, because AdMultiplicator takes the first entry that fits.
constexpr AdOffer kAdOffers[] = {{30, 400},    {10, 400}, {4, 1200},
                                 {3.5f, 2000}, {3, 2400}, {2.5f, 3000}};
constexpr float kLeastAdFactor = 2;

Reward Of(int coins, int braskCoins)
{
    return {static_cast<float>(coins), static_cast<float>(braskCoins)};
}

Reward RaceRow(const RaceRewardsHolder& pay, const RaceOutcome& outcome)
{
    Reward row = outcome.win ? Of(pay.firstPlaceCoinsReward, pay.firstPlaceBraskCoinsReward)
                             : Of(pay.secondPlaceCoinsReward, pay.secondPlaceBraskCoinsReward);
    if (!outcome.isVip) return row;
    // The result is added to the row, so it counts as the raise alone, not as the raised sum. The
    // raise touches this row only, but through it also lifts the team bonus and the total.
    row.coins += CalculatorPercentage::GetNewValue(row.coins, kVipRaisePercent);
    row.braskCoins += CalculatorPercentage::GetNewValue(row.braskCoins, kVipRaisePercent);
    return row;
}

Reward StartRow(const RaceRewardsHolder& pay, const RaceOutcome& outcome)
{
    if (!outcome.perfectStart) return {};
    if (outcome.win) {
        return Of(pay.firstPlacePerfectStartCoinsReward,
                  pay.firstPlacePerfectStartBraskCoinsReward);
    }
    return Of(pay.secondPlacePerfectStartCoinsReward, pay.secondPlacePerfectStartBraskCoinsReward);
}

/// A win pays this row flat; a loss pays it for each perfect shift.
Reward ShiftRow(const RaceRewardsHolder& pay, const RaceOutcome& outcome)
{
    if (outcome.win) {
        return Of(pay.firstPlacePerfectShiftCoinsReward,
                  pay.firstPlacePerfectShiftBraskCoinsReward);
    }
    return Of(pay.secondPlacePerfectShiftCoinsReward * outcome.perfectShift,
              pay.secondPlacePerfectShiftBraskCoinsReward * outcome.perfectShift);
}

}  // namespace

RewardRows CalculateRewards(const RaceRewardsHolder& rewards, const RaceOutcome& outcome)
{
    RewardRows rows;
    RowOf(rows, RaceRewardsType::Race) = RaceRow(rewards, outcome);
    RowOf(rows, RaceRewardsType::Perfect_Start) = StartRow(rewards, outcome);
    RowOf(rows, RaceRewardsType::Perfect_Shift) = ShiftRow(rewards, outcome);

    Reward earned;  // Of the rows above: the team bonus and the total are still empty.
    for (const Reward& row : rows) {
        earned.coins += row.coins;
        earned.braskCoins += row.braskCoins;
    }
    // A reference into rows, so the bonus lands in its row directly; its braskCoins stay zero,
    // which is why the total takes the earned ones unchanged.
    Reward& team = RowOf(rows, RaceRewardsType::Team_Bonus);
    if (outcome.team == core::PlayerTeamNames::RevizOzuvizoda) {
        team.coins = CalculatorPercentage::GetNewValue(earned.coins, kTeamBonusPercent);
    }
    RowOf(rows, RaceRewardsType::Total) = {earned.coins + team.coins, earned.braskCoins};
    return rows;
}

float AdMultiplicator(float totalCoins)
{
    for (const AdOffer& offer : kAdOffers) {
        // For 100 coins, 30 gives 3000 and 10 gives 1000, both over 400, but 4 gives 400, within
        // 1200, so the factor is 4. Above 1200 coins no entry fits and the least factor applies.
        if (totalCoins * offer.factor <= offer.mostCoins) return offer.factor;
    }
    return kLeastAdFactor;
}

Reward Multiplied(Reward total, float adMultiplicator)
{
    return {total.coins * adMultiplicator, total.braskCoins * 2};
}

}  // namespace race
