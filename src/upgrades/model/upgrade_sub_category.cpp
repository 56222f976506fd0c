/*
 * Loads the shop's categories from a table once, on first use, and answers look-ups from that
 * shared, read-only copy.
 */
#include "upgrades/model/upgrade_sub_category.h"

#include <algorithm>

#include "base/table.h"

namespace upgrades {

UpgradeSubCategory::UpgradeSubCategory()
{
    for (const base::TableRow& row : base::LoadTable("data/upgrades/sub_categories.csv")) {
        subCategory[row.Get<Type>("category")] = row.Get<std::vector<Type>>("groups");
    }
    for (const Type type : base::EnumValues<Type>()) {
        // The table must be read first, since GetTypes throws without a GasolineEngine row.
        // emplace keeps the groups of an engine code that has its own row.
        if (cars::IsEngineCode(type)) subCategory.emplace(type, GetTypes(Type::GasolineEngine));
    }
}

const UpgradeSubCategory& UpgradeSubCategory::Get()
{
    static const UpgradeSubCategory kTable;
    return kTable;
}

bool UpgradeSubCategory::CheckIfTypeExistInList(Type type) const
{
    return std::ranges::any_of(subCategory, [type](const auto& category) {
        return std::ranges::count(category.second, type) > 0;
    });
}

}  // namespace upgrades
