#include "menu/model/reward_progress.h"

#include "core/model/stored_time.h"

namespace menu {

std::string DailyRewardPlayerData::Yesterday()
{
    return core::TicksFromNow(-std::chrono::days(1));
}

}  // namespace menu
