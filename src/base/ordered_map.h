#pragma once

#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

namespace base {

/// A map that keeps its insertion order, through JSON too. As with a vector, inserting or erasing
/// moves the values. Iteration yields constant pairs: change a value through `at` or `Find`.
template <class Key, class Value>
using OrderedMap =
    tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                     std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

/// The value that any kind of map holds under `key`, or null.
template <class Map>
auto* Find(Map& map, const typename Map::key_type& key)
{
    return map.count(key) ? &map.at(key) : nullptr;
}

}  // namespace base
