/*
 * Makes an owned engine from the description of a swap engine and looks up its upgrade stages by
 * section and part. The finished engine is a separate value, so later changes to it leave the
 * description as it was.
 */
#include "cars/model/definition/engine_swap.h"

#include "cars/model/definition/stock_parts.h"

namespace cars {

BoughtCarEngines EngineSwap::CreateEngine() const
{
    // Damage equal to durability means full condition. Unlike a model's stock engine, a swap
    // engine brings its own points figure.
    BoughtCarEngines engine{.damage = engineDurability,
                            .enginePoints = points,
                            .power = power,
                            .rpm = RPM,
                            .durability = engineDurability,
                            .inertia = inertia,
                            .size = size,
                            .cylindres = cylindres,
                            .engineType = engineType,
                            .engineName = engineName};
    FitStockEquipment(engine, engineParts, engineSystems, systemInstall);
    return engine;
}

const std::vector<PartStageData>& EngineSwap::GetAllPartStageData(CarComponentType section,
                                                                  PartType part) const
{
    return engineParts.at(section).at(part);
}

PartStageData EngineSwap::GetPartStageData(CarComponentType section, PartType part, int stage) const
{
    // Completion throws when the stage, counted from 0, is not in the part's list.
    return CompleteStage(GetAllPartStageData(section, part), stage);
}

}  // namespace cars
