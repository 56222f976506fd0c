#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

namespace vorn {

/// A list of category names kept in title data, as plain JSON.
struct Categories {
    std::string TitleKey;
    std::vector<std::string> List;

    /// The names, after a leading entry such as "ALL".
    std::vector<std::string> ListedAfter(std::string_view first) const;

    RECORD_FIELDS(TitleKey, List)
};

}  // namespace vorn
