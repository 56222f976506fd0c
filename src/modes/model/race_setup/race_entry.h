#pragma once

#include "core/model/analytics_names.h"

// The steps with which every mode starts a race in the equipped car. None of them saves.

namespace modes {

/// Checks fuel and condition. A refusal shows its toast and opens the screen that helps.
bool IsFitToRace();

/// Takes one race's wear and fuel.
void TakeWearAndFuel();

/// The whole entry for a mode with no further conditions: checks, sound, wear and fuel, the save of
/// the cars and the report. False if the car is not fit.
bool EnterRace(core::AnalyticsParameterName mode);

void ReportGameMode(core::AnalyticsParameterName mode);

void LoadRandomMap();

}  // namespace modes
