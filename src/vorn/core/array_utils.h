#pragma once

#include <utility>
#include <vector>

#include "base/random.h"

namespace vorn::ArrayUtils {

template <class T>
void Swap(std::vector<T>& list, int i, int j)
{
    std::swap(list.at(i), list.at(j));
}

/// Every step swaps with the first element, so the orders are not equally likely. That is enough
/// for colours; elsewhere use base::Shuffle.
template <class T>
void Shuffle(std::vector<T>& list)
{
    for (int n = static_cast<int>(list.size()); n > 0; --n) {
        Swap(list, 0, base::RandomInt(0, n));
    }
}

}  // namespace vorn::ArrayUtils
