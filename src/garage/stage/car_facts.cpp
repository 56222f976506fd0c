/*
 * Fills the panel from any source of car values, so the text is built the same way whatever kind
 * of car stands behind it. The rows come from the scene's list of helpers, each of which names the
 * value it displays.
 */
#include "garage/stage/car_facts.h"

#include "base/number_format.h"
#include "base/text.h"

namespace garage {

REGISTER_COMPONENT(CarFacts);

namespace {

/// Whole numbers: the bars beside them carry the finer differences.
std::string TextOf(const cars::DisplayedValue& row)
{
    // A ready text takes precedence; an empty one means that the number is shown without decimals.
    return row.text.empty() ? base::FormatFixed(row.value, 0) : row.text;
}

}  // namespace

void CarFacts::ShowValueRows(const core::CarValueSource& car) const
{
    for (const auto& [valueType, holder] : helpers) {
        const cars::DisplayedValue row = car.GetValue(valueType);
        holder->SetData(fmt::format("{} ({})", base::ToUpper(row.label), row.unit), TextOf(row));
        // Rows already visible are not shown again when only the car changes.
        if (!holder->IsActive()) holder->Show();
    }
}

void CarFacts::Show(const core::CarValueSource& car, std::string_view carName)
{
    using enum cars::ValueType;
    nameText.SetText(carName);
    originText.SetText(fmt::format("{}  /  {}  /  {}", TextOf(car.GetValue(Year)),
                                   TextOf(car.GetValue(Drivetrain_Swap)),
                                   TextOf(car.GetValue(Gearbox_Swap))));
    runText.SetText(car.GetCarPerformance(Performance_Quarter_Mile).text);
    ShowValueRows(car);
}

}  // namespace garage
