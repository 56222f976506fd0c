#pragma once

#include <string_view>

#include "cars/model/types/car_component_type.h"
#include "core/model/view_names.h"

namespace upgrades {

/// The screen, picture and texts of one kind of tuning.
struct TuneKind {
    core::ViewNameType view;
    std::string_view sprite;
    std::string_view question;
    std::string_view info;
};

/// For `Gearbox`, `Suspension` or `Drivetrain`.
TuneKind KindOf(cars::CarComponentType type);

}  // namespace upgrades
