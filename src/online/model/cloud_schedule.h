#pragma once

/// How often the game writes to the backend. The counts are device preferences.
namespace online {

/// What one update adds to each win statistic.
inline constexpr int kWinsPerUpdate = 10;

/// Whether the cloud copy may be written now; if so, the next turn is half an hour away. The first
/// call only starts the wait.
bool TakeCloudSaveTurn();

/// Counts a won race, and says whether it is the one at which the statistics are updated.
bool CountWin();
void ForgetCountedWins();

}  // namespace online
