#pragma once

namespace modes {

/// Opens one of the race maps, drawn at random, for the race that is set up.
void LoadRandomMap();

}  // namespace modes
