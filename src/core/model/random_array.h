#pragma once

#include <algorithm>
#include <vector>

#include "base/random.h"

namespace core {

struct RandomArray {
    /// Whole numbers from `min` up to, but not including, `max`.
    static std::vector<int> GenerateArray(int size, int min, int max)
    {
        std::vector<int> numbers(static_cast<std::size_t>(size));
        std::ranges::generate(numbers, [=] { return base::RandomInt(min, max); });
        return numbers;
    }
};

}  // namespace core
