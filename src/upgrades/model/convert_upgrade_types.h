#pragma once

#include <string>

#include "cars/model/types/part_type.h"

namespace upgrades {

struct ConvertUpgradeTypes {
    /// The name under which the shop lists a part.
    static std::string ConvertPartName(cars::PartType partType);
};

}  // namespace upgrades
