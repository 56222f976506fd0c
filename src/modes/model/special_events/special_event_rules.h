#pragma once

#include <vector>

#include "core/model/notice.h"

// The rotation of the special events, and the player's part in the active one.

namespace modes {

struct GenericOpponentValues;
struct SpecialEvents;

/// Opens the event if its wait is over, and draws a new one if it has ended or there is none.
/// Saves what it changes. True if it drew one, which drops all progress in the last.
bool AdvanceSpecialEvent();

// The rest need an active event.

const SpecialEvents& ActiveSpecialEvent();

/// The opponent of race 0 to 9, in the order that was drawn.
const GenericOpponentValues& EventOpponent(int race);

/// The beaten opponents whose cars the player may take now.
std::vector<const GenericOpponentValues*> WonEventCars();

/// Checks the car, its points and the room for the cars at stake. A refusal says why.
core::Verdict CanEnterEventRace();

/// Puts the won cars into the garage, closes the event for the player and saves. Gives their
/// number.
int ClaimEventCars();

}  // namespace modes
