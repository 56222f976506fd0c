/*
 * Splits the text of an enumerator list into name and number pairs, then searches them in either
 * direction.
 */
#include "base/enum_names.h"

#include <algorithm>

#include "base/record.h"
#include "base/text.h"

namespace base {

EnumTable::EnumTable(std::string_view declaration)
{
    std::int32_t number = 0;
    while (!declaration.empty()) {
        const auto entry = TakeListEntry(declaration);
        if (entry.empty()) continue;
        const auto equals = entry.find('=');
        if (equals != std::string_view::npos) {
            // A written number restarts the count, so "Front, Rear, All = 5" gives 0, 1 and 5.
            number = ParseNumber<std::int32_t>(Trim(entry.substr(equals + 1))).value();
        }
        entries.push_back({Trim(entry.substr(0, equals)), number++});
    }
}

std::string_view EnumTable::NameOf(std::int32_t number) const
{
    // Hits at once while numbers run from 0 without gaps; a negative number becomes a huge index
    // and fails the bounds check.
    const auto index = static_cast<std::size_t>(number);
    if (index < entries.size() && entries[index].number == number) return entries[index].name;
    const auto found = std::ranges::find(entries, number, &Entry::number);
    return found == entries.end() ? std::string_view() : found->name;
}

std::optional<std::int32_t> EnumTable::NumberOf(std::string_view name) const
{
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->number);
}

}  // namespace base
