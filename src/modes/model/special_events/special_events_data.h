#pragma once

#include <array>
#include <string>

#include "base/enum_names.h"
#include "base/record.h"

namespace modes {

NAMED_ENUM(SpecialEventsStatus, None, WaitForStart, WaitForEnd);

/// `None` until the first choice between taking the won cars and racing on.
NAMED_ENUM(SpecialEventsRaceStatus, None, Lose, Continue, ClaimedCar);

/// The player's progress in the active special event: ten races, the last three for their cars.
struct SpecialEventsData {
    static constexpr int kFirstRaceCount = 7;
    static constexpr int kRaceCount = 10;

    int eventId = 0;
    int currentOpponent = 0;  ///< Races won.
    std::string finishDate;   ///< UTC ticks: the opening while it is awaited, then the closing.
    bool needToMakeADecision = false;
    SpecialEventsStatus status = SpecialEventsStatus::None;
    SpecialEventsRaceStatus raceStatus = SpecialEventsRaceStatus::None;
    std::array<int, kFirstRaceCount> firstOpponents{};  ///< The drawn order of the event's lists.
    std::array<int, kRaceCount - kFirstRaceCount> lastOpponents{};

    /// The next opponent's place in the event's first list or, from the eighth race, its last.
    int GetOpponentIndex() const;
    void UpdateData(bool win);
    void Continue();
    void SetClaimedCar();
    bool CanRace() const;
    bool CheckWonAllRace() const;

    RECORD_FIELDS(eventId, currentOpponent, finishDate, needToMakeADecision, status, raceStatus,
                  firstOpponents, lastOpponents)
};

}  // namespace modes
