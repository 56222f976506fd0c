/*
 * Fills two kinds of result row. A reward row keeps its amounts and counts up to them on a later
 * call, so SetData has to come before StartCountingNumers. A shift row keeps nothing and is
 * written in full by its one SetData.
 */
#include "race/result/result_rows.h"

#include "base/number_format.h"
#include "base/rounding.h"
#include "core/widgets/counting_numbers.h"

namespace race {
namespace {

void CountUp(core::CountingNumbers& figure, float amount)
{
    if (amount == 0) return figure.DisplayText().SetText("0");
    // Half the amount goes in with the whole: 300 gives 150 and 300.
    figure.StartCount(amount / 2, amount);
}

}  // namespace

REGISTER_COMPONENT(HolderReward);
REGISTER_COMPONENT(HolderShiftInfo);

void HolderReward::SetData(bool withImage, Reward reward)
{
    amounts = reward;
    // Without useGradient the image stays as it was, whatever `withImage` says.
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
    // Stored first, because the count reads its targets from `amounts`.
    amounts = reward;
    StartCountingNumers();
}

void HolderShiftInfo::SetData(bool withImage, const RecordButtonData& recordsData, float time,
                              int gearNumber)
{
    // By ShiftType.
    const std::pair<std::string_view, base::Color> verdicts[] = {
        {"Early", earlyShiftColor}, {"Perfect", perfectShiftColor}, {"Late", lateShiftColor}};
    const auto& [word, color] = verdicts[base::Index(recordsData.shiftType)];

    holderImage.SetActive(withImage);
    gearNumberText.SetText(std::to_string(gearNumber));
    gearNumberText.SetColor(color);
    gearShiftText.SetText(word);
    shiftHolderImage.SetColor(color);
    // The fraction is cut off, not rounded: 6999.8 shows as 6999.
    rpmText.SetText(std::to_string(base::TruncateToInt(recordsData.rpm)));
    speedText.SetText(base::FormatFixed(recordsData.speed, 3));
    timeText.SetText(time < 0 ? "-" : base::FormatFixed(time, 2) + " s");
}

}  // namespace race
