#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/record.h"
#include "cars/model/types/car_component_type.h"
#include "cars/model/types/part_type.h"
#include "cars/model/types/value_type.h"

namespace cars {

/// No part has more stages.
inline constexpr int kMostStages = 5;

/// One change that an upgrade stage makes. Amounts are steps from the stage below, not totals.
struct StageData {
    ValueType valueType{};
    ValueAction valueAction{};
    float valueFloat = 0;
    std::string valueString;  ///< Stands for the amount when the value is a word, such as "AWD".

    RECORD_FIELDS(valueType, valueAction, valueFloat, valueString)
};

/// One upgrade stage of one part.
struct PartStageData {
    std::string stageName;
    float price = 0;  ///< In Zeda Rezaz.
    std::vector<StageData> stageDatas;

    /// The first change of that value, or null.
    const StageData* GetStageData(ValueType valueType) const;
    bool ContainsStageData(ValueType valueType) const { return GetStageData(valueType) != nullptr; }

    RECORD_FIELDS(stageName, price, stageDatas)
};

/// The stages of every part of one component, in the order the shop shows them.
using PartTable = base::OrderedMap<PartType, std::vector<PartStageData>>;
/// The part tables of an engine, by section.
using EnginePartTables = base::OrderedMap<CarComponentType, PartTable>;

/// A copy of a stage, followed by the latest change of each value that only lower stages list.
PartStageData CompleteStage(const std::vector<PartStageData>& stages, int stage);

/// What a part's stages up to and including `lastStage` add to a value.
double SumOfSteps(const std::vector<PartStageData>& stages, ValueType type, int lastStage);
/// Drops the noise of adding up floats from a stock figure and its steps.
float RoundSum(double value);

/// The stock and the highest figure of one value; an aid for whoever balances the cars.
struct ValueDataForCheck {
    float stockValue = 0;
    float maxValue = 0;

    RECORD_FIELDS(stockValue, maxValue)
};

using DisplayMap = base::OrderedMap<ValueType, ValueDataForCheck>;

}  // namespace cars
