#pragma once

#include "base/result.h"
#include "cars/model/owned/bought_car.h"

namespace cars {

/// The car that this game builds from another game's record of one, such as a rival's: the same
/// model, fitted engine, systems, stages, tunes, fuel and paint, with every figure worked out
/// afresh by the model's tables, in full condition and with a full tank. The figures of the record
/// are not read, and a plate that could pass for another text, or is too long, is a new car's. A
/// record that asks for something the game cannot build (an unknown model or engine, a part or
/// stage that the model lacks, a system that the engine cannot take, a tune out of its range)
/// fails, naming it.
base::Result<BoughtCar> RebuildCar(const BoughtCar& record);

}  // namespace cars
