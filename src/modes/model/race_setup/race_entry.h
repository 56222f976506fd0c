#pragma once

#include "core/model/analytics_names.h"
#include "core/model/notice.h"

// The steps with which every mode starts a race in the equipped car. None of them saves.

namespace modes {

/// Checks fuel and condition. A refusal says why and opens the screen that helps.
core::Verdict IsFitToRace();

/// Takes one race's wear and fuel.
void TakeWearAndFuel();

/// The whole entry for a mode with no further conditions: checks, wear and fuel, the save of the
/// cars and the report. Once in, the verdict carries the race's click.
core::Verdict EnterRace(core::AnalyticsParameterName mode);

void ReportGameMode(core::AnalyticsParameterName mode);

}  // namespace modes
