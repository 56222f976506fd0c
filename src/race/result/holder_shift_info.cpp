/*
 * Turns one recorded shift into a table row, with a single verdict colour shared by the gear
 * number and the shift image.
 */
#include "race/result/holder_shift_info.h"

#include "base/number_format.h"
#include "base/rounding.h"

namespace race {

REGISTER_COMPONENT(HolderShiftInfo);

void HolderShiftInfo::SetData(bool withImage, const RecordButtonData& recordsData, float time,
                              int gearNumber)
{
    // By ShiftType.
    const std::pair<std::string_view, base::Color> verdicts[] = {
        {"Early", earlyShiftColor}, {"Perfect", perfectShiftColor}, {"Late", lateShiftColor}};
    // The type is used as an index, so a new ShiftType needs its entry at the matching place in
    // the array.
    const auto& [word, color] = verdicts[base::Index(recordsData.shiftType)];

    holderImage.SetActive(withImage);
    gearNumberText.SetText(std::to_string(gearNumber));
    gearNumberText.SetColor(color);
    gearShiftText.SetText(word);
    shiftHolderImage.SetColor(color);
    rpmText.SetText(std::to_string(base::TruncateToInt(recordsData.rpm)));
    speedText.SetText(base::FormatFixed(recordsData.speed, 3));
    // A time of 0 still shows as "0.00 s"; only a negative one gives the dash.
    timeText.SetText(time < 0 ? "-" : base::FormatFixed(time, 2) + " s");
}

}  // namespace race
