#pragma once

#include "forge/art/cars/body/body_form.h"

namespace forge::car_art {

/// The left half of the lower body, closed on top: bumpers, flanks, bonnet and deck.
Surface BuildShell(const BodyForm& form);

/// Cuts both wheel arches out of the shell, and returns their lips and wells.
Surface CutArches(Surface& shell, const BodyForm& form, Finish lip);

}  // namespace forge::car_art
