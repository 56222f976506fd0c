#pragma once

#include "forge/art/cars/body/body_form.h"

namespace forge::car_art {

/// A left wheel about its hub: tyre, brake disc, and the rim in the paint slot.
Surface BuildWheel(const Axle& axle, const RimStyle& rim);

/// The brake calliper of a left wheel, about the hub, in the paint slot.
Surface BuildCalliper(const Axle& axle, const RimStyle& rim);

}  // namespace forge::car_art
