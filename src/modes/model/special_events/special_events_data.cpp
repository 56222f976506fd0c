/*
 * Keeps the rules of progress through an event's ten races. UpdateData takes each result, and from
 * the eighth win the player chooses between Continue and claiming the cars.
 */
#include "modes/model/special_events/special_events_data.h"

namespace modes {

int SpecialEventsData::GetOpponentIndex() const
{
    return currentOpponent < kFirstRaceCount ? firstOpponents.at(currentOpponent)
                                             : lastOpponents.at(currentOpponent - kFirstRaceCount);
}

void SpecialEventsData::UpdateData(bool win)
{
    // Taken before the count rises. A loss without won cars changes nothing, so that race can be
    // run again; with one or more it ends the event.
    const bool holdsWonCars = currentOpponent > kFirstRaceCount;
    if (!win && holdsWonCars) {
        raceStatus = SpecialEventsRaceStatus::Lose;
    }
    // The count rises only on a win. Wins 8 and 9 ask for a decision, while win 10 leaves nothing
    // to race on for.
    if (win && ++currentOpponent > kFirstRaceCount) {
        needToMakeADecision = currentOpponent != kRaceCount;
    }
}

void SpecialEventsData::Continue()
{
    needToMakeADecision = false;
    raceStatus = SpecialEventsRaceStatus::Continue;
}

void SpecialEventsData::SetClaimedCar()
{
    needToMakeADecision = false;
    raceStatus = SpecialEventsRaceStatus::ClaimedCar;
}

bool SpecialEventsData::CanRace() const
{
    return currentOpponent != kRaceCount && raceStatus != SpecialEventsRaceStatus::Lose &&
           raceStatus != SpecialEventsRaceStatus::ClaimedCar;
}

bool SpecialEventsData::CheckWonAllRace() const
{
    // The status test turns false once the cars are claimed.
    return currentOpponent == kRaceCount && raceStatus == SpecialEventsRaceStatus::Continue;
}

}  // namespace modes
