#pragma once

#include <string>
#include <vector>

#include "cars/model/types/car_component_type.h"
#include "cars/model/types/part_type.h"

namespace cars {
struct BoughtCar;
}

namespace upgrades {

/// One row of a preview: a value as it is and as it would be.
struct PartaInfoData {
    std::string valueName;
    std::string newValue;  ///< Empty when the previewed stage is the equipped one.
    std::string currentValue;
    bool isGoodUpgrade = false;
    bool noArrowUpgrade = false;
};

/// The figures from which a power curve is drawn.
struct EngineOutput {
    float power = 0;  ///< kW, with forced induction.
    float rpm = 0;

    static EngineOutput Of(const cars::BoughtCar& car);
};

/// What moving one part of a car to a stage would do.
struct StagePreview {
    std::string stageName;
    std::vector<PartaInfoData> rows;
    EngineOutput output;

    /// The part and the stage must be on offer for the car, which is left as it is.
    static StagePreview Of(cars::BoughtCar& car, cars::CarComponentType group, cars::PartType part,
                           int stage);
};

}  // namespace upgrades
