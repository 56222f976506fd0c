#pragma once

#include <vector>

#include "base/record.h"

namespace modes {

/// The player's place in the career.
struct CareerData {
    int raceCount = 0;  ///< Career races won.
    int currentTeam = 0;
    int currentOpponent = 0;  ///< Stays one past the last team's last once the career is complete.
    std::vector<int> careerStoryDatas;  ///< The story chapters already shown.

    /// Moves on after a won career race.
    void UpdateData();
    void MarkDialog(int chapter) { careerStoryDatas.push_back(chapter); }

    RECORD_FIELDS(raceCount, currentTeam, currentOpponent, careerStoryDatas)
};

}  // namespace modes
