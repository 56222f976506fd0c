/*
 * Fills a reward row in two steps: SetData stores the amounts and blanks both figures, then
 * StartCountingNumers counts up to what was stored. UpdateValues stores and counts in one go.
 */
#include "race/result/holder_reward.h"

#include "core/widgets/counting_numbers.h"

namespace race {
namespace {

void CountUp(core::CountingNumbers& figure, float amount)
{
    // A zero amount is written straight away, without starting a count.
    if (amount == 0) return figure.DisplayText().SetText("0");
    figure.StartCount(amount / 2, amount);
}

}  // namespace

REGISTER_COMPONENT(HolderReward);

void HolderReward::SetData(bool withImage, Reward reward)
{
    amounts = reward;
    if (useGradient) holderImage.SetActive(withImage);
    coinsValueText->DisplayText().SetText("");
    braskCoinsValueText->DisplayText().SetText("");
}

void HolderReward::StartCountingNumers()
{
    CountUp(*coinsValueText, amounts.coins);
    CountUp(*braskCoinsValueText, amounts.braskCoins);
}

void HolderReward::UpdateValues(Reward reward)
{
    amounts = reward;
    StartCountingNumers();
}

}  // namespace race
