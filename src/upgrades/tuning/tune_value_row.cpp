/*
 * Binds a slider to its text line and routes both user moves and programmatic updates through
 * OnSliderValueChanged.
 */
#include "upgrades/tuning/tune_value_row.h"

#include <cmath>

#include "base/number_format.h"
#include "cars/model/values/get_car_values.h"

namespace upgrades {

REGISTER_COMPONENT(TuneValueRow);

void TuneValueRow::OnBound()
{
    slider.OnValueChanged().Add({this, &TuneValueRow::OnSliderValueChanged});
}

void TuneValueRow::SetData(cars::TuneRange range, float value)
{
    // The handler called below builds its text from these names.
    GetUnitAndName();
    slider.SetRange(range.least, range.most);
    slider.SetValue(value);
    // Reads the value back from the slider, so the handler gets what the slider holds.
    OnSliderValueChanged(slider.GetValue());
}

void TuneValueRow::GetUnitAndName()
{
    const cars::DisplayedValue shown = cars::GetCarValues::GetValue(0, "", valueType);
    valueName = shown.label;
    unit = shown.unit;
}

std::string TuneValueRow::NameAndValue(float value) const
{
    // Truncating first makes 2.9 show as 2, not 3.
    return fmt::format(
        "{}: {}", valueName,
        base::FormatFixed(integerValue ? std::trunc(value) : value, integerValue ? 0 : 2));
}

}  // namespace upgrades
