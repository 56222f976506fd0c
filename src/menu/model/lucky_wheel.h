#pragma once

#include <cstddef>

namespace cars {
struct EngineOverview;
struct EngineSwap;
}  // namespace cars

namespace menu {

/// With this many different engines in storage, the wheel does not turn.
inline constexpr std::size_t kMostStoredEngineTypes = 20;

/// Draws a group by its drop rate; the last takes whatever the rates leave of 100.
int DrawEngineGroup(const cars::EngineOverview& overview);
const cars::EngineSwap& GetWinEngine();

/// Stores a won engine, counts the spin for the quests and saves.
void StoreWonEngine(const cars::EngineSwap& engine);

}  // namespace menu
