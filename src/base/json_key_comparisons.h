#pragma once

#include <cstdint>

namespace base {

/// The keys that ReadJson has compared on this thread so far, to look up the members of objects:
/// as many as the keys that it read, or a few more.
std::uint64_t KeyComparisons();

}  // namespace base
