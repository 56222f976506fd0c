#pragma once

#include "playtest/journey.h"

namespace playtest {

/// Whether the journey is one for several players: its first line is `players NAME...`.
bool IsParty(const std::vector<Line>& lines);

/// Plays such a journey, with a process for each player's game and one for their server, and prints
/// why it failed, if it did. The games take their frames in turn, and the server keeps their time,
/// so they all share one clock.
bool PlayParty(const std::vector<Line>& lines, const JourneyOptions& options);

}  // namespace playtest
