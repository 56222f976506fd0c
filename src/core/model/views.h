#pragma once

#include "core/model/view_names.h"

/// The views that every scene may show: the top bar, the car's card, notes and popups.
/// Each has the number that profiles store (core/model/view_names.h).
// clang-format off
#define CORE_VIEWS(View) \
    View(Top_Bar, 9) \
    View(Car_Is_Loading, 14) \
    View(In_Game_Notification, 16) \
    View(All_Info, 18) \
    View(SamplePopup, 74) \
    View(Tooltip, 90) \
    View(InfoPopup, 131) \
    View(CoomingSoonPopup, 150)
// clang-format on

namespace core::views {

DECLARE_VIEWS(CORE_VIEWS);

}  // namespace core::views
