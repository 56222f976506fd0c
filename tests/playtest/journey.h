#pragma once

#include <filesystem>

#include "playtest/command.h"
#include "playtest/script.h"
#include "support/driver.h"

namespace playtest {

struct JourneyOptions {
    support::DriverOptions driver;
    ScreenshotOptions screenshots;
};

/// Plays a journey and prints why it failed, if it did. Each `start` or `restart` line ends the
/// game as a kill would and runs it in a new process, so nothing carries over but the data folder,
/// the secrets and what the server has stored.
bool PlayJourney(const std::vector<Line>& lines, JourneyOptions options);

}  // namespace playtest
