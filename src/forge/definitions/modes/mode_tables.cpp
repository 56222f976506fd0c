#include "forge/definitions/modes/mode_tables.h"

namespace forge {

base::Table LoadModeTable(std::string_view name)
{
    return base::LoadTable(fmt::format("data/modes/{}.csv", name));
}

Range RangeOf(const base::TableRow& row, std::string_view column)
{
    if (!row.Has(column)) return {};
    const auto ends = row.Get<std::vector<float>>(column);
    if (ends.size() != 2) row.Fail(column, "needs two numbers");
    return {ends[0], ends[1]};
}

}  // namespace forge
