#pragma once

#include "forge/art/cars/body/body_form.h"

namespace forge::car_art {

/// The left half of everything above the belt line, and the places that other parts go by.
struct Cabin {
    Surface surface;
    Outline footprint;  ///< In (x, z), across the whole car.
    Vec3 pillarFoot;    ///< Where the windscreen pillar meets the body.
    Vec3 roofFront;     ///< The roof's outer corners.
    Vec3 roofRear;
    std::vector<Vec3> roofEnd;    ///< The roof's rear edge, from the middle outwards.
    std::vector<float> doorEnds;  ///< The z of each door's rear edge.
    Vec3 driverHead;
};

Cabin BuildCabin(const BodyForm& form, const CarStyle& style);

/// Hollows the shell out under the cabin, and returns the seats and steering wheel.
Surface FurnishCabin(Surface& shell, const BodyForm& form, const Cabin& cabin,
                     const CarStyle& style);

/// A helmeted figure at the wheel; helmet and suit are in the paint slot.
Surface BuildDriver(Vec3 head);

}  // namespace forge::car_art
