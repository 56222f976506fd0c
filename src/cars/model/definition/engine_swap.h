#pragma once

#include <vector>

#include "cars/model/definition/part_stage_data.h"
#include "cars/model/owned/bought_car_engines.h"
#include "cars/model/types/engine_layout.h"

namespace cars {

/// The read-only description of one swap engine. Values have the units of BoughtCarEngines.
struct EngineSwap {
    CarComponentType engineName{};
    CarComponentType engineType{};
    EngineLayout engineLayout{};
    CarComponentType systemInstall{};  ///< The forced induction it comes with, or None.
    float size = 0;
    int cylindres = 0;
    float percentage = 0;  ///< Its chance among the lucky wheel's engines.
    int points = 0;
    int value = 0;  ///< In Zeda Rezaz.
    float power = 0;
    float RPM = 0;
    float engineDurability = 0;
    float inertia = 0;
    EnginePartTables engineParts;
    std::vector<EngineSystem> engineSystems;
    std::vector<EngineNitro> engineNitros;
    /// The power with every part at its first stage, at its second, and so on.
    float stage1Power = 0;
    float stage2Power = 0;
    float stage3Power = 0;
    float stage4Power = 0;
    float stage5Power = 0;

    /// A stock engine in full condition.
    BoughtCarEngines CreateEngine() const;
    /// The part must be one that the engine has.
    const std::vector<PartStageData>& GetAllPartStageData(CarComponentType section,
                                                          PartType part) const;
    /// One stage, completed with the changes that only lower stages list.
    PartStageData GetPartStageData(CarComponentType section, PartType part, int stage) const;
};

}  // namespace cars
