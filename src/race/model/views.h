#pragma once

#include "core/model/view_names.h"

/// The race's screens: the dashboard and its launch notes, the result and the false start.
/// Each has the number that profiles store (core/model/view_names.h).
// clang-format off
#define RACE_VIEWS(View) \
    View(Button_Acceleration, 1) \
    View(Car_Dashboard, 2) \
    View(Button_GearShift, 3) \
    View(Container_Top, 4) \
    View(Finish_Race, 55) \
    View(LaunchButton, 68) \
    View(FailStart, 69) \
    View(FailStartPopup, 70) \
    View(FailStartWatchAd, 71) \
    View(GoodLaunch, 82) \
    View(PerfectLaunch, 83) \
    View(BadLaunch, 84) \
    View(WaitingForOpponents, 107)
// clang-format on

namespace race::views {

DECLARE_VIEWS(RACE_VIEWS);

}  // namespace race::views
