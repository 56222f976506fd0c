/*
 * Draws from one generator per thread, unless a `ScriptedRandom` is alive on that thread and still
 * has values. Scripts nest through `replaced`, so they must be destroyed in reverse order of
 * creation, on the thread that made them.
 */
#include "base/random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace base {
namespace {

thread_local std::mt19937_64 generator{std::random_device()()};
thread_local ScriptedRandom* script = nullptr;

std::optional<double> TakeScripted()
{
    return script ? script->Take() : std::nullopt;
}

}  // namespace

int RandomInt(int min, int max)
{
    // Returns before the script is asked, so an empty range uses up no scripted value.
    if (max <= min) return min;
    if (const auto value = TakeScripted())
        return std::clamp(static_cast<int>(*value), min, max - 1);
    return std::uniform_int_distribution(min, max - 1)(generator);
}

float RandomFloat(float min, float max)
{
    if (const auto value = TakeScripted()) {
        return std::clamp(static_cast<float>(*value), std::min(min, max), std::max(min, max));
    }
    // A float holds every whole number up to 2^24 exactly, so the steps are evenly spaced and the
    // last one yields `max` itself.
    constexpr int kSteps = 1 << 24;
    const int step = std::uniform_int_distribution(0, kSteps)(generator);
    return std::lerp(min, max, static_cast<float>(step) / kSteps);
}

void SeedRandom(std::uint64_t seed)
{
    generator.seed(seed);
}

// An inner script that runs out falls back to the generator, not to the script it replaced.
ScriptedRandom::ScriptedRandom(std::initializer_list<double> values)
    : values(values), replaced(std::exchange(script, this))
{
}

ScriptedRandom::~ScriptedRandom()
{
    script = replaced;
}

std::optional<double> ScriptedRandom::Take()
{
    if (values.empty()) return std::nullopt;
    const double value = values.front();
    values.pop_front();
    return value;
}

}  // namespace base
