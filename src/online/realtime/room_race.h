#pragma once

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "race/model/racer.h"

namespace online {

/// Sets up a two-player online race against `opponent`: the quick race's Easy purse over the
/// double quarter mile. The mode has taken the entry's wear and fuel, and adds what it pays.
void PrepareRoomRace(const race::Racer& opponent);

/// Starts a race that both sides have set up: the other side may now load it, and the master
/// closes the room and, a second later, loads the room's map for both. Nobody can leave while the
/// race starts, so elsewhere `abandon` runs when no load has come in time. `loads` runs once the
/// race is loading, while the screen is still there.
engine::RoutineHandle StartRoomRace(engine::Component& screen, base::Callback<> abandon,
                                    base::Callback<> loads = {});

/// Takes back a start whose race has not loaded yet.
void CancelRoomRace(engine::RoutineHandle& loading);

}  // namespace online
