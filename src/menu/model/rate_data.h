#pragma once

#include "base/record.h"

namespace menu {

/// Whether the player was asked to rate the game.
struct RateData {
    bool showFirstTime = false;
    bool pressOnRateButton = false;

    /// Whether races still count toward the prompt.
    bool CalculateRace() const { return !showFirstTime && !pressOnRateButton; }

    RECORD_FIELDS(showFirstTime, pressOnRateButton)
};

}  // namespace menu
