/*
 * Loads the tables of the game modes and reads the parts of them that several providers share.
 * ForEachDifficulty hands over each row as it is read and looks for missing difficulties only at
 * the end, so its callback may have run before it throws.
 */
#include "forge/definitions/modes/mode_tables.h"

#include <set>

#include "base/content.h"
#include "core/model/race_options.h"

namespace forge {

base::Table LoadModeTable(std::string_view name)
{
    return base::LoadTable(fmt::format("data/modes/{}.csv", name));
}

void ForEachDifficulty(const std::function<void(const base::TableRow&, std::size_t)>& expand)
{
    std::set<core::RaceDifficulty> named;
    for (const base::TableRow& row : LoadModeTable("difficulties")) {
        const auto difficulty = row.Get<core::RaceDifficulty>("difficulty");
        // Checked before the call, so that a repeated row never overwrites the first one's result.
        if (!named.insert(difficulty).second) row.Fail("difficulty", "is named twice");
        expand(row, static_cast<std::size_t>(base::Index(difficulty)));
    }
    for (const core::RaceDifficulty difficulty : base::EnumValues<core::RaceDifficulty>()) {
        if (named.contains(difficulty)) continue;
        throw base::ContentError(
            fmt::format("data/modes/difficulties.csv: no row for {}", difficulty));
    }
}

Range RangeOf(const base::TableRow& row, std::string_view column)
{
    // An absent range is allowed, but a single number is an error.
    if (!row.Has(column)) return {};
    const auto ends = row.Get<std::vector<float>>(column);
    if (ends.size() != 2) row.Fail(column, "needs two numbers");
    return {ends[0], ends[1]};
}

}  // namespace forge
