/*
 * Registers both badge components; their behaviour lives entirely in the header.
 */
#include "menu/hub/badge_daily_rewards.h"

namespace menu {

REGISTER_COMPONENT(BadgeDailyRewards);
REGISTER_COMPONENT(BadgeQuest);

}  // namespace menu
