#pragma once

#include <algorithm>
#include <vector>

#include "base/random.h"

namespace server {

/// One of the choices, of which there is at least one; the chance of each follows its weight.
template <class T>
auto DrawByWeight(const std::vector<T>& choices, int T::*weight)
{
    int total = 0;
    for (const T& choice : choices) {
        total += choice.*weight;
    }
    int roll = base::RandomInt(0, total);
    return std::find_if(choices.begin(), choices.end() - 1,
                        [&](const T& choice) { return (roll -= choice.*weight) < 0; });
}

}  // namespace server
