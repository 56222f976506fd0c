#pragma once

#include <string>

#include "cars/model/types/part_type.h"

namespace upgrades {

/// The pictures of the parts, one for each stage.
struct ImageStages {
    /// Empty for a stage that has none. `Layout` is pictured by driven wheels, not by stage.
    static std::string GetSprite(cars::PartType partType, int stage);
};

}  // namespace upgrades
