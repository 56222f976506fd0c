#pragma once

#include "forge/art/cars/body/body_form.h"

namespace forge::car_art {

/// How many sides a wheel has, up close.
inline constexpr int kWheelSides = 28;

/// The fewest sides (an even number, at most `kWheelSides`) with which a tyre of the axle's radius
/// strays from a circle by no more than `error` (m).
int WheelSides(const Axle& axle, float error);

/// A left wheel about its hub: tyre, brake disc, and the rim in the paint slot.
Surface BuildWheel(const Axle& axle, const RimStyle& rim, int sides = kWheelSides);

/// The brake calliper of a left wheel, about the hub, in the paint slot.
Surface BuildCalliper(const Axle& axle, const RimStyle& rim);

}  // namespace forge::car_art
