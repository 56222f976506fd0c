/*
 * Loads the quest definitions once, and works out the goals and rewards of a level from them. Rows
 * keep the table's order, which the lookup by index depends on.
 */
#include "menu/model/jobs_data.h"

#include <algorithm>

#include "base/table.h"
#include "cars/model/values/calculator_percentage.h"

namespace menu {

double JobsData::Helper::Goal(int level) const
{
    return cars::CalculatorPercentage::JobsFormula(level, baseMultiplicator, exponent);
}

int JobsData::Helper::BraskCoinsReward(int level) const
{
    // Half the level, rounded down but at least 1: level 1 pays 1, level 5 pays 2.
    return exactBraskCoins != 0 ? exactBraskCoins : std::max(level / 2, 1);
}

const JobsData& JobsData::Get()
{
    static const JobsData data = [] {
        JobsData loaded;
        for (const base::TableRow& row : base::LoadTable("data/menu/quests.csv")) {
            loaded.helpers.push_back(row.As<Helper>());
        }
        return loaded;
    }();
    return data;
}

const JobsData::Helper* JobsData::GetJobsData(JobsType type) const
{
    const auto found = std::ranges::find(helpers, type, &Helper::type);
    // Points into the shared table, so it stays valid and must not be freed.
    return found == helpers.end() ? nullptr : &*found;
}

const JobsData::Helper& JobsData::GetJobsData(int index) const
{
    return helpers.at(index);
}

}  // namespace menu
