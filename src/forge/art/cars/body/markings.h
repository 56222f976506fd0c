#pragma once

#include "forge/art/cars/body/body_form.h"
#include "forge/art/cars/body/cabin.h"

namespace forge::car_art {

/// Turns a marking's coordinates into metres in the plane of its view.
Vec2 Locate(const BodyForm& form, Marking::View view, Vec2 point);

/// Carves the style's lamps, grilles and vents into the shell, and returns what is laid over it.
/// Stripes run on over the painted parts of `fitted`, such as a bonnet scoop, and those along
/// the top end at `stripesEndZ`.
Surface ApplyMarkings(Surface& shell, const Cabin& cabin, const Surface& fitted,
                      const BodyForm& form, const std::vector<Marking>& markings,
                      float stripesEndZ);

/// The shut lines and handles of the doors.
Surface DrawDoors(const Surface& shell, const Cabin& cabin, const BodyForm& form, Finish handle);

}  // namespace forge::car_art
