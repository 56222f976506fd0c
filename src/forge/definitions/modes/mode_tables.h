#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "base/table.h"

namespace forge {

/// A table of content/data/modes/, by its name without the extension.
base::Table LoadModeTable(std::string_view name);

/// Calls `expand` with each row of the table of difficulties and the number of the RaceDifficulty
/// that it names. Each difficulty needs one row: a missing or repeated one throws ContentError.
void ForEachDifficulty(const std::function<void(const base::TableRow&, std::size_t)>& expand);

struct Range {
    float from = 0;
    float to = 0;

    /// `share` runs from 0 to 1.
    float At(float share) const { return from + (to - from) * share; }
};

/// A cell of two numbers, such as "3|4.5"; an empty one gives 0 to 0.
Range RangeOf(const base::TableRow& row, std::string_view column);

}  // namespace forge
