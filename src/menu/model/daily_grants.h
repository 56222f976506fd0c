#pragma once

namespace menu {

// What the hub gives on arrival, at most once a day. Each saves what it gives.

/// A wheel, a loot box, a fuel and a repair ticket for a VIP player. False if none was due.
bool GrantVipRewardIfDue();
/// A wheel ticket for the members of the team that is promised one.
void GrantTeamWheelTicketIfDue();

}  // namespace menu
