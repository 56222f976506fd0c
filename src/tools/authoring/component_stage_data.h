#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "cars/model/types/car_component_type.h"
#include "cars/model/types/value_type.h"

/// The makers' authoring records of the cars, kept as editor data in content/data/authoring/.
namespace tools {

/// One value of a component, as the stock car has it and after each of the five upgrade stages.
/// The stage columns are totals, not steps.
struct ComponentStageData {
    cars::ValueType valueType{};
    bool showNumberOfParts = false;
    int numberOfParts = 0;  ///< How many parts a stage's step is spread over; 0 skips the check.
    float valueFloatStock = 0;
    std::string valueStringStock;
    float valueFloatStage1 = 0;
    std::string valueStringStage1;
    bool changeStage1Name = false;  ///< The author renames the stage.
    std::string stage1Name = "Stage 1";
    float valueFloatStage2 = 0;
    std::string valueStringStage2;
    bool changeStage2Name = false;
    std::string stage2Name = "Stage 2";
    float valueFloatStage3 = 0;
    std::string valueStringStage3;
    bool changeStage3Name = false;
    std::string stage3Name = "Stage 3";
    float valueFloatStage4 = 0;
    std::string valueStringStage4;
    bool changeStage4Name = false;
    std::string stage4Name = "Stage 4";
    float valueFloatStage5 = 0;
    std::string valueStringStage5;
    bool changeStage5Name = false;
    std::string stage5Name = "Stage 5";
    bool hasWastegate = false;

    /// The names of the stages, "Stage 1\n" to "Stage 5" (the last without a line break), whose
    /// step from the column before is not a whole multiple of `numberOfParts`. A step from or to
    /// zero is never reported. Empty when the row is consistent.
    std::string CheckValues() const;

    /// The stock value, then the value after each stage.
    std::vector<float> Columns() const;

    RECORD_FIELDS(valueType, showNumberOfParts, numberOfParts, valueFloatStock, valueStringStock,
                  valueFloatStage1, valueStringStage1, changeStage1Name, stage1Name,
                  valueFloatStage2, valueStringStage2, changeStage2Name, stage2Name,
                  valueFloatStage3, valueStringStage3, changeStage3Name, stage3Name,
                  valueFloatStage4, valueStringStage4, changeStage4Name, stage4Name,
                  valueFloatStage5, valueStringStage5, changeStage5Name, stage5Name, hasWastegate)
};

/// The value table of one component.
struct CarComponentHelper {
    cars::CarComponentType type{};
    /// Kept for the author; no operation reads them.
    float percentageStage1 = 0;
    float percentageStage2 = 0;
    float percentageStage3 = 0;
    float percentageStage4 = 0;
    float percentageStage5 = 0;
    std::vector<ComponentStageData> componentStageData;  ///< One row for each value.

    RECORD_FIELDS(type, percentageStage1, percentageStage2, percentageStage3, percentageStage4,
                  percentageStage5, componentStageData)
};

/// Marks a component in the editor; it carries nothing.
struct CarComponent {
    RECORD_FIELDS()
};

}  // namespace tools
