/*
 * Cuts entries off the front of a list, which `ForEachField` uses to pair fields with names.
 */
#include "base/record.h"

#include "base/text.h"

namespace base {

std::string_view TakeListEntry(std::string_view& list)
{
    const auto comma = list.find(',');
    const auto entry = list.substr(0, comma);
    // Without a comma the list must end up empty: npos + 1 would wrap to 0 and remove nothing.
    list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    return Trim(entry);
}

}  // namespace base
