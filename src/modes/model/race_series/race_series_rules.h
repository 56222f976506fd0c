#pragma once

#include <array>
#include <chrono>

// The race series: ten rivals and two prizes that last for a day.

namespace modes {

/// The rival whose defeat wins each prize.
inline constexpr std::array kSeriesPrizeRivals{4, 9};

/// What watching an advert takes off the wait for the next series.
inline constexpr std::chrono::hours kSeriesSkip{2};

/// 0 or less for a series that has ended or was never drawn.
double SeriesSecondsLeft();

/// Draws new rivals and prizes for the player's strongest car, and saves. Old prizes are lost.
void RenewRaceSeries();

/// Sets up the race against the next rival.
void BuildSeriesRace();

/// Brings the end forward by `kSeriesSkip`, counts the advert, moves the reminder and saves.
void SkipSeriesTime();

bool CanClaimSeriesPrize(int rewardNumber);
/// Pays and saves.
void ClaimSeriesPrize(int rewardNumber);

}  // namespace modes
