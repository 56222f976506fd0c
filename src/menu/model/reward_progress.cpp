#include "menu/model/reward_progress.h"

#include "base/clock.h"

namespace menu {

std::string DailyRewardPlayerData::Yesterday()
{
    return (base::UtcNow() - std::chrono::days(1)).TicksText();
}

}  // namespace menu
