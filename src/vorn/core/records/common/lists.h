#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"

/// Searches and edits of the lists that records hold.
namespace vorn {

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The first element whose `field` equals `value`, or null.
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value)
{
    const auto found = std::ranges::find(list, value, field);
    return found == list.end() ? nullptr : &*found;
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value)
{
    if (!Contains(list, value)) list.push_back(value);
}

template <class T>
void EraseFirst(std::vector<T>& list, const T& value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

/// Does nothing for an index beyond the list.
template <class T>
void EraseAt(std::vector<T>& list, std::size_t index)
{
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

/// The records by their `ID`; none when two share one.
template <class T>
std::optional<base::OrderedMap<std::string, T>> ByUniqueID(const std::vector<T>& list)
{
    base::OrderedMap<std::string, T> map;
    for (const T& record : list) {
        if (!map.emplace(record.ID, record).second) return std::nullopt;
    }
    return map;
}

}  // namespace vorn
