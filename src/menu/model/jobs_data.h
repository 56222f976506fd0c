#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "menu/model/jobs_type.h"

namespace menu {

/// The quest definitions, from the table "menu/quests".
struct JobsData {
    /// One quest: a ladder of goals, described as prefix, goal, suffix.
    struct Helper {
        JobsType type{};
        std::string prefix;
        std::string suffix;
        int numberOfLevels = 0;  ///< The levels that can be claimed, plus one.
        int baseMultiplicator = 0;
        float exponent = 0;
        int multiplicatorRankPoints = 0;
        int exactBraskCoins = 0;  ///< 0 lets the reward follow the level.

        double Goal(int level) const;
        bool IsFinished(int level) const { return level >= numberOfLevels; }
        int BraskCoinsReward(int level) const;
        int RankPointsReward(int level) const { return level * multiplicatorRankPoints; }

        RECORD_FIELDS(type, prefix, suffix, numberOfLevels, baseMultiplicator, exponent,
                      multiplicatorRankPoints, exactBraskCoins)
    };

    std::vector<Helper> helpers;  ///< In the order of the quest screen's rows.

    static const JobsData& Get();

    /// The first definition of that kind, if there is one.
    const Helper* GetJobsData(JobsType type) const;
    const Helper& GetJobsData(int index) const;
};

/// The player's progress on one quest.
struct JobsDataPlayer {
    JobsType type{};
    int level = 1;
    double progress = 0;
    bool needToClaim = false;

    RECORD_FIELDS(type, level, progress, needToClaim)
};

}  // namespace menu
