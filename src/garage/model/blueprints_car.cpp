/*
 * Reads the table of blueprint cars on the first call of `Get` and hands out the same list on
 * later calls. A row whose model is not unlocked with blueprints is reported through `Fail`.
 */
#include "garage/model/blueprints_car.h"

#include "base/table.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"

namespace garage {

namespace {

BlueprintsCar ReadBlueprintCars()
{
    BlueprintsCar list;
    for (const base::TableRow& row : base::LoadTable("data/garage/blueprint_cars.csv")) {
        const cars::CarDefinition& model = cars::LoadCarDefinition(row.Get<cars::CarName>("car"));
        if (!model.unlockWithBlueprints) row.Fail("car", "is not unlocked with blueprints");
        // The entry keeps the address of the definition, so the definition must stay in place for
        // as long as the static list is used.
        list.cars.push_back(
            {model.carName, model.blueprint, row.GetInRange("blueprints", 1, 999), &model});
    }
    return list;
}

}  // namespace

const BlueprintsCar& BlueprintsCar::Get()
{
    static const BlueprintsCar list = ReadBlueprintCars();
    return list;
}

}  // namespace garage
