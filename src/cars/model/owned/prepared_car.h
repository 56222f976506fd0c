#pragma once

#include "cars/model/definition/part_stage_data.h"
#include "cars/model/owned/bought_car.h"

namespace cars {

/// How far a prepared car is built up.
struct UpgradeLevel {
    /// Stages fitted to every part, 0 (stock) to kMostStages. At 2.4, four parts in ten have their
    /// third stage. The gear set and the drive layout stay stock.
    float stages = 0;
    /// A system to fit if the engine takes it; None keeps the induction that it comes with.
    CarComponentType system = CarComponentType::None;
    /// Whether to fit the nitro that suits the engine.
    bool nitro = false;
    /// A swap engine to fit beside the stock one.
    CarComponentType engine = CarComponentType::StockEngine;
};

/// A car as a player could have built it, in full condition, with a full tank and no VIN.
BoughtCar PrepareCar(CarName carName, const UpgradeLevel& level, CarDesign design = {});

}  // namespace cars
