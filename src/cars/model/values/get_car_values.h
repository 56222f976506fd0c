#pragma once

#include <string>

#include "cars/model/types/car_component_type.h"
#include "cars/model/types/car_performance_type.h"
#include "cars/model/types/value_type.h"
#include "cars/model/values/car_value.h"

namespace cars {

/// A value as the player sees it.
struct DisplayedValue {
    float value = kNoNumber;  ///< Converted and rounded; kNoNumber for a word.
    std::string text;         ///< The word.
    std::string label;
    std::string unit;

    /// The word, or else the number with a decimal comma.
    std::string ValueText() const;

    bool operator==(const DisplayedValue&) const = default;
};

/// One row of a data sheet.
struct LabelledText {
    std::string label;
    std::string text;

    bool operator==(const LabelledText&) const = default;
};

/// The one formatter of car values, in the units that the player has chosen.
struct GetCarValues {
    static DisplayedValue GetValue(float value, const std::string& valueString,
                                   ValueType valueType);
    /// As above, but labels RPM "Max RMP" and knows no camber, anti-squat or engine size.
    static DisplayedValue GetValue(const CarValue& data, ValueType valueType);
    /// Rounds to two decimals.
    static float RemoveDecimal(float number) { return RoundToHundredths(number); }

    /// "1/4 Miles: 11,5s @190,25kmh".
    static std::string GetCarPerformance(float time, float speed, const std::string& speedUnit,
                                         ValueType valueType);
    static LabelledText GetCarPerformanceSplit(float time, float speed,
                                               const std::string& speedUnit, ValueType valueType);
    /// A count of races.
    static LabelledText GetCarPerformance(float value, CarPerformanceType type);

    /// The short label of a value of a forced-induction or nitro system.
    static std::string GetValueName(ValueType valueType);
    /// The name of a forced-induction or nitro system.
    static std::string GetCarComponentName(CarComponentType type);
    /// Whole horsepower for each tonne, from kW and kg.
    static float CaluclatePowerPerTone(float power, float weight);
};

}  // namespace cars
