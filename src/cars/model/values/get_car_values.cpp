/*
 * Turns stored car values, run times and race statistics into labelled texts for the screens. A
 * value's type picks its row in a table of labels and quantities, and the player's preferred units
 * then pick the scale that converts it. Distances, statistics and systems have smaller tables of
 * their own, searched through NameIn. Throughout, a type without a row gives an empty result and
 * not an error, so a new type stays blank until it gets one.
 */
#include "cars/model/values/get_car_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "base/number_format.h"
#include "base/rounding.h"
#include "base/text.h"
#include "core/model/player_settings.h"
#include "core/player/player_manager.h"

namespace cars {
namespace {

/// How a stored number is shown in one system of units.
struct Scale {
    // The defaults describe a number shown as it is stored, without a unit.
    std::string_view unit;
    bool rounded = false;
    float times = 1;
    // A divisor, for units whose factor is given the other way round: 160 km/h over 1.6 is 100
    // mph.
    float over = 1;
};

/// A kind of value, in both systems.
struct Quantity {
    Scale metric;
    // A quantity given only a metric scale looks the same in both systems, as power in hp does.
    Scale imperial = metric;
    bool isWord = false;
};

constexpr Quantity kPlain{};
constexpr Quantity kCoefficient{{"", true}};
// The scales are not used for a word; its text is passed on unchanged.
constexpr Quantity kWord{.isWord = true};
constexpr Quantity kAngle{{"deg"}};
// Only the imperial side is rounded: 300 Nm stays as it is, but becomes about 221.2 ft-lb before
// its decimals go.
constexpr Quantity kTorque{{"Nm"}, {.unit = "ft-lb", .rounded = true, .over = 1.356f}};
constexpr Quantity kMass{{"kg"}, {"lbs", true, 2.2f}};

struct Display {
    ValueType type;
    std::string_view label;
    Quantity quantity;
};

// Looked up by type, so the order of the rows has no effect. The scales expect the stored units,
// such as kW for power and kg for mass: 100 kW becomes 134 hp, and 1000 kg becomes 2200 lbs.
constexpr auto kDisplays = std::to_array<Display>({
    {ValueType::Power, "Power", {{"hp", true, kHorsepowerPerKilowatt}}},
    {ValueType::Inertia, "Inertia", kPlain},
    {ValueType::RPM, "Max RPM", kPlain},
    {ValueType::Engine_Durability, "Engine Durability", kPlain},
    {ValueType::EngineSize, "Size", {{"L"}}},
    {ValueType::Torque, "Torque", kTorque},
    {ValueType::Power_Per_Tone, "Power Per Tone", {{"HP/T", true}}},
    {ValueType::Speed, "Speed", {{"kmh"}, {.unit = "mph", .rounded = true, .over = 1.6f}}},
    {ValueType::Power_Gain, "Power Gain", kCoefficient},
    {ValueType::Spool_Up_Time, "Spool Up Time", {{"ms", true}}},
    {ValueType::Capacity, "Capacity", {{"l"}, {"gal", true, 0.264172f}}},
    {ValueType::Charge, "Charge", kPlain},
    {ValueType::Flow, "Flow", kPlain},
    {ValueType::Power_Coefficient, "Power Coefficient", kPlain},
    {ValueType::Slip_Torque, "Slip Torque", kTorque},
    {ValueType::Gearbox_Durability, "Gearbox Durability", kPlain},
    {ValueType::Shift_Duration, "Shift Duration", {{"ms"}}},
    {ValueType::Gearbox_Swap, "Gearbox Swap", kWord},
    {ValueType::Braking_Torque, "Braking Torque", kTorque},
    {ValueType::Anti_Roll_Bar_Force, "Anti Roll B. F.", kTorque},
    {ValueType::Spring_Force, "Spring Force", kTorque},
    {ValueType::Bump_Force, "Bump Force", kTorque},
    {ValueType::Rebound_Force, "Rebound Force", kTorque},
    {ValueType::Length, "Length", {{"cm", true}, {"in", true, 0.39f}}},
    {ValueType::Camber_Top, "Camber At Top", kAngle},
    {ValueType::Camber_Bottom, "Camber At Bottom", kAngle},
    {ValueType::Camber, "Camber", kAngle},
    {ValueType::Toe_Angle, "Toe Angle", kAngle},
    {ValueType::Caster, "Caste Angle", kAngle},
    {ValueType::Rim_Offset, "Rim Offset", {{"mm"}}},
    {ValueType::AntiSquat, "Anti Squat", kPlain},
    {ValueType::Differential, "Differential", kWord},
    {ValueType::Drivetrain_Swap, "Layout", kWord},
    {ValueType::Stifness, "Stiffness", kPlain},
    {ValueType::PowerRamp, "Power Ramp", kPlain},
    {ValueType::CostRamp, "Coast Ramp", kPlain},
    {ValueType::Slip_Coefficient_Long, "Slip Coef. Long.", kCoefficient},
    {ValueType::Force_Coefficient_Long, "Force Coef. Long.", kCoefficient},
    {ValueType::Slip_Coefficient_Lateral, "Slip Coef. Lat.", kCoefficient},
    {ValueType::Force_Coefficient_Lateral, "Force Coef. Lat.", kCoefficient},
    {ValueType::Tires_Width, "Tire Width", kCoefficient},
    {ValueType::Tires_Durability, "Tire Durability", kPlain},
    {ValueType::Aero_Drag_Front_Cd, "Aero Drag F. Cd", kCoefficient},
    {ValueType::Aero_Drag_Side_Cd, "Aero Drag S. Cd", kCoefficient},
    {ValueType::Downforce, "Downforce", kCoefficient},
    {ValueType::Mass, "Mass", kMass},
    {ValueType::Tires_Mass, "Tire Mass", kMass},
    {ValueType::Suspension_Mass, "Suspension Mass", kMass},
    {ValueType::Differential_Mass, "Differential Mass", kMass},
});

template <class Key>
using Name = std::pair<Key, std::string_view>;

// Kept apart from kDisplays because a run is shown as a time and a speed together, not as one
// converted number.
constexpr auto kDistanceLabels = std::to_array<Name<ValueType>>({
    {ValueType::Perfromance_One_Mile, "1 Mile"},
    {ValueType::Performance_Half_Mile, "1/2 Miles"},
    {ValueType::Performance_Quarter_Mile, "1/4 Miles"},
    {ValueType::Performance_Double_Quarter_Mile, "1/8 Miles"},
    {ValueType::Performance_60_ft, "60 ft"},
});

constexpr auto kStatisticLabels = std::to_array<Name<CarPerformanceType>>({
    {CarPerformanceType::TotalRace, "Total Race"},
    {CarPerformanceType::RaceLoose, "Race Loose"},
    {CarPerformanceType::RaceWin, "Race Win"},
});

constexpr auto kSystemValueNames = std::to_array<Name<ValueType>>({
    {ValueType::Power_Gain, "PowerGain"},
    {ValueType::Spool_Up_Time, "Spool Up Time"},
    {ValueType::Capacity, "Capacity"},
    {ValueType::Flow, "Flow"},
    {ValueType::Power_Coefficient, "Power Coefficient"},
});

constexpr auto kSystemNames = std::to_array<Name<CarComponentType>>({
    {CarComponentType::Turbo, "Turbo"},
    {CarComponentType::Supercharger, "Supercharger"},
    {CarComponentType::Procharger, "Procharger"},
    {CarComponentType::Nos, "N2O"},
    {CarComponentType::Meth, "Meth"},
    {CarComponentType::Overcharge, "Overcharge"},
});

// An empty string means that the key is not listed; callers test for it, so no row should have an
// empty name.
template <class Key, std::size_t Size>
std::string NameIn(const std::array<Name<Key>, Size>& names, Key key)
{
    const auto found = std::ranges::find(names, key, &Name<Key>::first);
    return found == names.end() ? "" : std::string(found->second);
}

// The comma is used with both systems of units.
std::string WithDecimalComma(float number)
{
    return base::ReplaceAll(base::FormatGeneral(number), ".", ",");
}

bool PlayerPrefersImperial()
{
    // Without a player manager the metric system applies. The setting is read anew for each value,
    // so a change of units shows the next time a value is asked for.
    auto* player = core::PlayerManager::Instance();
    return player && player->GetUnit() == core::Unit::Imperial;
}

}  // namespace

std::string DisplayedValue::ValueText() const
{
    return value == kNoNumber ? text : WithDecimalComma(value);
}

// Converts first and drops the decimals after, so that the rounding falls on the number shown and
// not on the stored one.
DisplayedValue GetCarValues::GetValue(float value, const std::string& valueString,
                                      ValueType valueType)
{
    const auto display = std::ranges::find(kDisplays, valueType, &Display::type);
    if (display == kDisplays.end()) return {};

    const std::string label(display->label);
    const Quantity& quantity = display->quantity;
    if (quantity.isWord) return {.text = valueString, .label = label};

    const Scale& scale = PlayerPrefersImperial() ? quantity.imperial : quantity.metric;
    const float converted = value * scale.times / scale.over;
    return {.value = scale.rounded ? RemoveDecimal(converted) : converted,
            .label = label,
            .unit = std::string(scale.unit)};
}

DisplayedValue GetCarValues::GetValue(const CarValue& data, ValueType valueType)
{
    // These three have rows in the table, but stay blank when they come as a CarValue; the
    // overload that takes a plain number still shows them.
    if (valueType == ValueType::Camber || valueType == ValueType::AntiSquat ||
        valueType == ValueType::EngineSize) {
        return {};
    }
    DisplayedValue displayed = GetValue(data.number, data.text, valueType);
    if (valueType == ValueType::RPM) displayed.label = "Max RMP";
    return displayed;
}

std::string GetCarValues::GetCarPerformance(float time, float speed, const std::string& speedUnit,
                                            ValueType valueType)
{
    const LabelledText result = GetCarPerformanceSplit(time, speed, speedUnit, valueType);
    // The label is tested first so that a type that is no distance gives an empty text and not a
    // lone colon.
    return result.label.empty() ? "" : result.label + ": " + result.text;
}

// The speed is not converted here, so it must already be in the unit passed with it. A quarter
// mile in 10.5 at 210 with "kmh" gives the label "1/4 Miles" and the text "10,5s @210kmh".
LabelledText GetCarValues::GetCarPerformanceSplit(float time, float speed,
                                                  const std::string& speedUnit, ValueType valueType)
{
    std::string label = NameIn(kDistanceLabels, valueType);
    if (label.empty()) return {};
    return {std::move(label), WithDecimalComma(time) + "s @" + WithDecimalComma(speed) + speedUnit};
}

// For race counts, not for runs: the number gets neither a unit nor a decimal comma.
LabelledText GetCarValues::GetCarPerformance(float value, CarPerformanceType type)
{
    std::string label = NameIn(kStatisticLabels, type);
    if (label.empty()) return {};
    return {std::move(label), base::FormatGeneral(value)};
}

// Covers only the values of the added systems, under names that can differ from the labels in
// kDisplays: Power_Gain is "PowerGain" here and "Power Gain" there.
std::string GetCarValues::GetValueName(ValueType valueType)
{
    return NameIn(kSystemValueNames, valueType);
}

std::string GetCarValues::GetCarComponentName(CarComponentType type)
{
    return NameIn(kSystemNames, type);
}

float GetCarValues::CaluclatePowerPerTone(float power, float weight)
{
    // Takes kW and kg and gives horsepower per 1000 kg: 200 kW in 1500 kg is 268 / 1.5, or 178.67,
    // which is cut to 178.
    const int whole = base::TruncateToInt(power * kHorsepowerPerKilowatt / (weight / 1000));
    return std::abs(static_cast<float>(whole));
}

}  // namespace cars
