#pragma once

#include <vector>

#include "base/record.h"
#include "core/model/currency.h"
#include "tools/authoring/component_stage_data.h"

namespace tools {

/// The authoring record of one swap engine. No operation reads it.
struct EngineCreatorData {
    core::BuyType buyType{};
    int coinsPrice = 0;
    cars::CarComponentType engineName{};  ///< The engine code.
    cars::CarComponentType engineType{};
    cars::CarComponentType systemInstall{};
    int points = 0;
    float size = 0;  ///< Litres.
    int cylindres = 0;
    float percentage = 0;
    std::vector<CarComponentHelper> component;
    /// Power of the stock engine and after each stage, and with forced induction after each stage.
    float stockPower = 0;
    float stage1Power = 0;
    float stage2Power = 0;
    float stage3Power = 0;
    float stage4Power = 0;
    float stage5Power = 0;
    float stage1PowerTurbo = 0;
    float stage2PowerTurbo = 0;
    float stage3PowerTurbo = 0;
    float stage4PowerTurbo = 0;
    float stage5PowerTurbo = 0;

    RECORD_FIELDS(buyType, coinsPrice, engineName, engineType, systemInstall, points, size,
                  cylindres, percentage, component, stockPower, stage1Power, stage2Power,
                  stage3Power, stage4Power, stage5Power, stage1PowerTurbo, stage2PowerTurbo,
                  stage3PowerTurbo, stage4PowerTurbo, stage5PowerTurbo)
};

/// A data asset of engine records.
struct EngineCreatorDataHelper {
    std::vector<EngineCreatorData> engineCreatorData;

    RECORD_FIELDS(engineCreatorData)
};

}  // namespace tools
