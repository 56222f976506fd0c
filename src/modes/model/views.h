#pragma once

#include "core/model/view_names.h"

/// The screens of the game modes: quick race, ladder, series, pink slip, tournament, career.
/// Each has the number that profiles store (core/model/view_names.h).
// clang-format off
#define MODES_VIEWS(View) \
    View(QuickRaceSinglePlayerMain, 53) \
    View(LadderSinglePlayerMain, 54) \
    View(RaceSeriesMain, 56) \
    View(PinkSlipFirstScreen, 57) \
    View(PinkSlipSecondScreen, 58) \
    View(PinkSlipBuyLicense, 59) \
    View(ChampionsSinglePlayerMain, 63) \
    View(DailyBattle, 65) \
    View(ShowroomDailyBattle, 75) \
    View(SpecialEventsMain, 99) \
    View(CareerScreen, 103) \
    View(StoryScreen, 138)
// clang-format on

namespace modes::views {

DECLARE_VIEWS(MODES_VIEWS);

}  // namespace modes::views
