#pragma once

#include <cstddef>
#include <iterator>

#include "forge/art/sky/noise.h"

namespace forge {

/// Repeatable variety: the same seed lays out the same scenery on every machine.
class Dice {
public:
    explicit Dice(int seed) : seed(seed) {}

    float Between(float low, float high) { return low + (high - low) * CellNoise(++rolls, seed); }
    float Around(float spread) { return Between(-spread, spread); }
    int Below(int count) { return int(Between(0, float(count))); }
    bool Chance(float share) { return Between(0, 1) < share; }

    template <class List>
    const auto& Pick(const List& list)
    {
        return std::data(list)[Below(int(std::size(list)))];
    }

private:
    int seed;
    int rolls = 0;
};

}  // namespace forge
