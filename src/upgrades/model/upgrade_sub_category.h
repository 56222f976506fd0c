#pragma once

#include <map>
#include <vector>

#include "cars/model/types/car_component_type.h"

namespace upgrades {

/// The categories of the shop that open a list of groups, and the groups in each.
class UpgradeSubCategory {
public:
    using Type = cars::CarComponentType;

    static const UpgradeSubCategory& Get();

    /// The type must be such a category.
    const std::vector<Type>& GetTypes(Type type) const { return subCategory.at(type); }
    bool CheckIfTypeExist(Type type) const { return subCategory.contains(type); }
    /// Whether some category lists the type among its groups.
    bool CheckIfTypeExistInList(Type type) const;

private:
    UpgradeSubCategory();

    std::map<Type, std::vector<Type>> subCategory;
};

}  // namespace upgrades
