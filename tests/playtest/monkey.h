#pragma once

#include <vector>

#include "playtest/script.h"

namespace playtest {

/// A journey of so many random actions, with restarts at random, from a new or a rich save.
std::vector<Line> MonkeyJourney(int steps, bool rich);

}  // namespace playtest
