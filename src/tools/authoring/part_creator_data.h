#pragma once

#include <vector>

#include "base/record.h"
#include "cars/model/types/car_component_type.h"
#include "cars/model/types/part_type.h"
#include "cars/model/types/value_type.h"

// What the author notes about the parts of a component. No operation reads these records.

namespace tools {

/// One value that a part changes, and which way.
struct PartData {
    cars::ValueType valueType{};
    cars::ValueAction valueAction{};

    RECORD_FIELDS(valueType, valueAction)
};

/// One kind of part and the values it changes.
struct PartCreatorData {
    cars::PartType type{};
    std::vector<PartData> partDatas;

    RECORD_FIELDS(type, partDatas)
};

/// How many parts bear on a value.
struct PartThatInfluents {
    cars::ValueType valueType{};
    int partThatInfluents = 0;

    RECORD_FIELDS(valueType, partThatInfluents)
};

/// The parts of one component.
struct PartCreatorHelper {
    cars::CarComponentType type{};
    std::vector<PartThatInfluents> partThatInfluents;
    std::vector<PartCreatorData> partCreatorDatas;

    RECORD_FIELDS(type, partThatInfluents, partCreatorDatas)
};

}  // namespace tools
