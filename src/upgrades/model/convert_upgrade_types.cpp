/*
 * Turns a part's enumerator name into its display name, as a rule by swapping underscores for
 * spaces, with fixed texts where the enumerator is spelled differently from the label.
 */
#include "upgrades/model/convert_upgrade_types.h"

#include "base/text.h"

namespace upgrades {

std::string ConvertUpgradeTypes::ConvertPartName(cars::PartType partType)
{
    switch (partType) {
        case cars::PartType::Exhaust_Mnifold:
            return "Exhaust Manifold";
        case cars::PartType::Reail_Pressure_Senzor:
            return "Rail Pressure Sensor";
        case cars::PartType::Electrical_Engine:
            return std::string(base::EnumName(partType));
        default:
            return base::ReplaceAll(base::EnumName(partType), "_", " ");
    }
}

}  // namespace upgrades
