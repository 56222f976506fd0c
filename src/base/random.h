#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

/// The game's one source of chance (one for each thread). Not for secrets.
namespace base {

/// From `min` up to but excluding `max`; `min` when that range is empty.
int RandomInt(int min, int max);
/// From `min` to `max`, both included.
float RandomFloat(float min, float max);

/// Makes the draws that follow repeatable.
void SeedRandom(std::uint64_t seed);

/// One element of a list that is not empty.
template <class List>
auto& RandomElement(List& list)
{
    return list[RandomInt(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list)
{
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
        std::swap(list[i], list[RandomInt(0, i + 1)]);
    }
}

/// While it lives, draws return the given values in turn, clamped to their range.
class ScriptedRandom {
public:
    ScriptedRandom(std::initializer_list<double> values);
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    std::optional<double> Take();

private:
    std::deque<double> values;
    ScriptedRandom* replaced;
};

}  // namespace base
