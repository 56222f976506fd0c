#pragma once

#include <vector>

#include "cars/model/definition/part_stage_data.h"
#include "cars/model/owned/bought_car.h"

namespace cars {

struct CarDefinition;

/// Moves the parts of one owned car from stage to stage. The shop, the mechanics and the prepared
/// opponents all work through it.
///
/// A move never adds to what a value was. It works the value out afresh from the model's stock
/// figure and the stages then equipped, so the way to a build leaves no trace in it.
/// Make a new workshop after fitting another engine.
class Workshop {
public:
    explicit Workshop(BoughtCar& car);

    /// The stages on offer for a component, or for a section of the fitted engine (the swap
    /// engine's own if one is fitted); empty when there is no such thing.
    const PartTable& GetParts(CarComponentType component) const;

    /// Equips a stage, making it and those below it owned; charges nothing. Moves the points of
    /// the car or its engine by one for each stage passed. False, with nothing changed, when there
    /// is no such stage or it belongs to a system that the engine does not own.
    bool BuyStage(CarComponentType component, PartType part, int stage);
    /// As BuyStage, but also false for a stage that is not owned.
    bool EquipStage(CarComponentType component, PartType part, int stage);

    /// The car as it would be after BuyStage.
    BoughtCar Preview(CarComponentType component, PartType part, int stage) const;
    /// The values that the part's stages change, in the order in which they list them.
    std::vector<ValueType> ValuesOf(CarComponentType component, PartType part) const;

    /// Gives the engine a forced-induction or nitro system at once and equips it. False when the
    /// engine cannot take it.
    bool InstallSystem(CarComponentType system);

private:
    bool CanFit(CarComponentType component, PartType part, int stage) const;
    void BuyGearSets(int stage);
    float StockValue(CarComponentType component, ValueType type) const;
    float CurrentValue(CarComponentType component, ValueType type) const;

    BoughtCar& car;
    const CarDefinition& model;
    const EnginePartTables& engineParts;
    BoughtCar stock;  ///< With the fitted engine as it was new, owning every system.
};

}  // namespace cars
