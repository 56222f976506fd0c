#include "vorn/core/records/common/categories.h"

namespace vorn {

std::vector<std::string> Categories::ListedAfter(std::string_view first) const
{
    std::vector<std::string> names{std::string(first)};
    names.insert(names.end(), List.begin(), List.end());
    return names;
}

}  // namespace vorn
