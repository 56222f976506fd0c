/*
 * Lays out a row's six values in stage order and checks the steps between neighbours.
 */
#include "tools/authoring/component_stage_data.h"

#include <cmath>

#include <fmt/format.h>

namespace tools {

std::vector<float> ComponentStageData::Columns() const
{
    return {valueFloatStock,  valueFloatStage1, valueFloatStage2,
            valueFloatStage3, valueFloatStage4, valueFloatStage5};
}

std::string ComponentStageData::CheckValues() const
{
    std::string report;
    if (numberOfParts == 0) return report;
    const std::vector<float> columns = Columns();
    for (size_t stage = 1; stage < columns.size(); ++stage) {
        const float below = columns[stage - 1];
        const float value = columns[stage];
        if (below == 0 || value == 0) continue;
        // With 3 parts, columns of 40, 46 and 51 make steps of 6 and 5. The remainders are 0 and
        // 2, so only Stage 2 is reported.
        if (std::fmod(value - below, static_cast<float>(numberOfParts)) == 0) continue;
        const bool last = stage + 1 == columns.size();
        report += fmt::format("Stage {}{}", stage, last ? "" : "\n");
    }
    return report;
}

}  // namespace tools
