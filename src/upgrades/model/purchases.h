#pragma once

#include "cars/model/types/car_component_type.h"
#include "cars/model/types/part_type.h"
#include "core/model/notice.h"
#include "upgrades/model/stage_price.h"

// What the shop sells for the equipped car. A purchase charges and saves; a refusal says why, for
// the screen to tell.

namespace upgrades {

/// What this player pays for a stage and for those below it that the car lacks.
StagePrice PriceToPay(cars::CarComponentType group, cars::PartType part, int stage);
core::Verdict PurchaseStage(cars::CarComponentType group, cars::PartType part, int stage);

/// What this player pays to order forced induction or nitro, in Zeda Rezaz.
float OrderPriceToPay(cars::CarComponentType system);
/// How long this player's courier takes to bring it (minutes).
float OrderMinutes(cars::CarComponentType system);
core::Verdict PurchaseOrder(cars::CarComponentType system);

}  // namespace upgrades
