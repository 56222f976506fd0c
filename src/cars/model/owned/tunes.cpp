/*
 * Finds slider ranges in one table and reads or writes the settings of a tune by value type, so
 * that callers can loop over settings without naming the fields.
 */
#include "cars/model/owned/tunes.h"

#include <utility>

#include "cars/model/values/value_fields.h"

namespace cars {
namespace {

/// Angles in degrees, the rim offset in m, the spring travel in cm, the slip torque in N m.
constexpr std::pair<ValueType, TuneRange> kTuneRanges[] = {
    {ValueType::Camber, {-10, 10}}, {ValueType::Toe_Angle, {-10, 10}},
    {ValueType::Caster, {-10, 10}}, {ValueType::Rim_Offset, {0, 0.05f}},
    {ValueType::AntiSquat, {0, 1}}, {ValueType::Length, {15, 35}},
    {ValueType::Stifness, {0, 1}},  {ValueType::Slip_Torque, {0, 5000}},
    {ValueType::PowerRamp, {0, 1}}, {ValueType::CostRamp, {0, 1}},
};

}  // namespace

std::optional<TuneRange> TuneRangeOf(ValueType valueType)
{
    for (const auto& [type, range] : kTuneRanges) {
        if (type == valueType) return range;
    }
    // Reached by any type without a row in the table, so a caller may dereference the result only
    // for a type known to be listed.
    return std::nullopt;
}

float SuspensionTune::GetValue(ValueType valueType) const
{
    const float* setting = FieldOf(*this, valueType);
    // Slip_Torque, for one, has no field here and takes the fallback.
    return setting ? *setting : rimOffset;
}

void SuspensionTune::ChangeValue(ValueType valueType, float value)
{
    SetField(*this, valueType, value);
}

float DifferentialTune::GetValue(ValueType valueType) const
{
    const float* setting = FieldOf(*this, valueType);
    return setting ? *setting : 0;
}

}  // namespace cars
