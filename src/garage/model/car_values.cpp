/*
 * Turns the figures of a model or an owned car into rows of text for display. `ValueOf` handles
 * single values and `PerformanceOf` handles runs and race counts, each with one overload for a
 * definition and one for an owned car. For a definition, `ValueOf` answers a few types directly
 * and builds a temporary car for the rest, so the owned-car overload holds most of the rules.
 * `TopSpeedsByGear` stands apart and works from the vehicle settings alone.
 */
#include "garage/model/car_values.h"

#include <algorithm>
#include <map>

#include "cars/model/definition/car_definition.h"
#include "cars/model/gear_speed.h"
#include "cars/model/owned/bought_car.h"
#include "cars/model/owned/vin_generator.h"
#include "cars/model/values/convert_car_class.h"
#include "vehicle/settings.h"

namespace garage {

namespace {

using cars::CarPerformanceType;
using cars::DisplayedValue;
using cars::GetCarValues;
using cars::LabelledText;
using cars::ValueType;

/// The values that are shown as the car holds them.
constexpr std::array kStoredValues{
    ValueType::Inertia,
    ValueType::RPM,
    ValueType::Engine_Durability,
    ValueType::Slip_Torque,
    ValueType::Gearbox_Durability,
    ValueType::Shift_Duration,
    ValueType::Gearbox_Swap,
    ValueType::Braking_Torque,
    ValueType::Anti_Roll_Bar_Force,
    ValueType::Spring_Force,
    ValueType::Length,
    ValueType::Bump_Force,
    ValueType::Rebound_Force,
    ValueType::Mass,
    ValueType::Differential,
    ValueType::Drivetrain_Swap,
    ValueType::Slip_Coefficient_Long,
    ValueType::Force_Coefficient_Long,
    ValueType::Slip_Coefficient_Lateral,
    ValueType::Force_Coefficient_Lateral,
    ValueType::Tires_Width,
    ValueType::Tires_Durability,
    ValueType::Aero_Drag_Front_Cd,
    ValueType::Aero_Drag_Side_Cd,
    ValueType::Downforce,
    ValueType::Suspension_Mass,
    ValueType::Differential_Mass,
};

// The types that `PerformanceOf` shows as a run, for models and owned cars alike. A new distance
// needs only an entry here.
const std::map<ValueType, CarPerformanceType> kDistances{
    {ValueType::Perfromance_One_Mile, CarPerformanceType::One_Mile},
    {ValueType::Performance_Half_Mile, CarPerformanceType::Half_Mile},
    {ValueType::Performance_Quarter_Mile, CarPerformanceType::Quarter_Mile},
    {ValueType::Performance_Double_Quarter_Mile, CarPerformanceType::Double_Quarter_Mile},
    {ValueType::Performance_60_ft, CarPerformanceType::Ft_60},
};

// These types are answered for owned cars only; for a model they give an empty row.
const std::map<ValueType, CarPerformanceType> kRaceCounts{
    {ValueType::RaceWin, CarPerformanceType::RaceWin},
    {ValueType::RaceLoose, CarPerformanceType::RaceLoose},
    {ValueType::TotalRace, CarPerformanceType::TotalRace},
};

// For numbers worked out here that have no stored text to go with them, hence the empty string.
DisplayedValue Formatted(float number, ValueType type)
{
    return GetCarValues::GetValue(number, "", type);
}

// Skips `GetCarValues::GetValue`, so the number keeps its value and the label is the one given
// here.
DisplayedValue NumberRow(double number, std::string label)
{
    return {.value = static_cast<float>(number), .label = std::move(label)};
}

DisplayedValue TextRow(std::string_view text, std::string label)
{
    return {.text = std::string(text), .label = std::move(label)};
}

LabelledText RunRow(cars::PerformanceResult run, ValueType type)
{
    // A negative time gives the empty row, while a time of 0 still counts as a run.
    if (run.time < 0) return {};
    // The speed is formatted first, so that the split receives the number together with the unit
    // it is now in.
    const DisplayedValue speed = Formatted(run.speed, ValueType::Speed);
    return GetCarValues::GetCarPerformanceSplit(run.time, speed.value, speed.unit, type);
}

}  // namespace

DisplayedValue ValueOf(const cars::CarDefinition& model, ValueType type)
{
    switch (type) {
        case ValueType::Power:
            return Formatted(model.power, type);
        case ValueType::Power_Per_Tone:
            // Starts from `GetPowerWithMultiplayer` and not from `model.power`, so this row cannot
            // be worked out from the Power row above.
            return Formatted(GetCarValues::CaluclatePowerPerTone(model.GetPowerWithMultiplayer(),
                                                                 model.GetTotalMass()),
                             type);
        case ValueType::VIN:
            return TextRow(cars::VINGenerator::GetVin(model.year, model.VINGenerator), "VIN");
        case ValueType::Car_Points:
            return NumberRow(model.GetCarPoints(), "Points");
        default:
            // Builds a whole car for a single value and drops it afterwards. The types handled
            // above must stay above, or they would take the owned car's rule instead; Power, for
            // one, would then come from `GetPowerWithPowerCoefficient`.
            return ValueOf(model.BuildCar({}), type);
    }
}

DisplayedValue ValueOf(const cars::BoughtCar& car, ValueType type)
{
    // The list is tried before the switch, so a type that is added to it no longer reaches a case
    // of its own below.
    if (std::ranges::count(kStoredValues, type) > 0) {
        const cars::CarValue stored = car.GetCarValue(type);
        return GetCarValues::GetValue(stored.number, stored.text, type);
    }
    switch (type) {
        case ValueType::Power:
            return Formatted(car.GetPowerWithPowerCoefficient(), type);
        case ValueType::Power_Per_Tone:
            return Formatted(GetCarValues::CaluclatePowerPerTone(car.GetPowerWithPowerCoefficient(),
                                                                 car.GetWeight()),
                             type);
        case ValueType::Torque:
            // Takes the stored Power value, not the one with the power coefficient that the Power
            // row shows.
            return Formatted(cars::TorqueOf(car.GetCarValue(ValueType::Power).number,
                                            car.GetCarValue(ValueType::RPM).number),
                             type);
        case ValueType::VIN:
            // An owned car shows the VIN it already has, whereas a model has a new one made.
            return TextRow(car.VIN, "VIN");
        case ValueType::Year:
            return NumberRow(car.year, "Year");
        case ValueType::Number_Of_Gears:
            return NumberRow(car.GetGearboxSwap().ForwardGearCount(), "Number of Gears");
        case ValueType::Final_Drive:
            return NumberRow(car.GetGearboxSwap().finalDrive, "Final Drive");
        case ValueType::Car_Class:
            return TextRow(cars::ConvertCarClass::ConvertWithoutClass(car.carClass), "Class");
        case ValueType::Car_Points:
            return NumberRow(car.GetCarPoints(), "Points");
        case ValueType::Country:
            return TextRow(base::EnumName(car.country), "Country");
        default:
            // Distances and race counts end up here as well, since `PerformanceOf` is what answers
            // them.
            return {};
    }
}

LabelledText PerformanceOf(const cars::CarDefinition& model, ValueType type)
{
    // Checked first because `at` throws for a type that is not in the map.
    if (!kDistances.contains(type)) return {};
    return RunRow(model.GetCarPerformance(kDistances.at(type)), type);
}

LabelledText PerformanceOf(const cars::BoughtCar& car, ValueType type)
{
    // A distance is settled here, so the lines below deal only with race counts and with types
    // that neither map holds.
    if (kDistances.contains(type)) return RunRow(car.GetCarPerformance(kDistances.at(type)), type);
    if (!kRaceCounts.contains(type)) return {};
    const CarPerformanceType count = kRaceCounts.at(type);
    return GetCarValues::GetCarPerformance(car.GetStatisticsPerformance(count), count);
}

std::vector<std::string> TopSpeedsByGear(const vehicle::Settings& settings)
{
    const std::vector<float>& ratios = settings.transmission.gears;
    // The number of negative ratios is also the index of neutral, provided that the reverse gears
    // come first and neutral follows them. With ratios -3, 0, 4 and 2 the count is 1, and index 1
    // is neutral.
    const auto neutral =
        static_cast<int>(std::ranges::count_if(ratios, [](float ratio) { return ratio < 0; }));

    std::vector<std::string> lines;
    for (int i = 0; i < std::ssize(ratios); ++i) {
        // Subtracting the neutral index numbers the gears around it: in the same example, index 0
        // becomes -1, and indexes 2 and 3 become 1 and 2. Neutral gets no line, so the result is
        // one shorter than the ratios. `GearSpeed` still needs the unshifted index.
        if (i != neutral) lines.push_back(cars::GearSpeed(settings, i).GearText(i - neutral));
    }
    return lines;
}

}  // namespace garage
