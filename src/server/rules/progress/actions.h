#pragma once

#include <string>

#include "server/rules/call.h"
#include "vorn/core/records/actions/clan_events.h"
#include "vorn/core/records/actions/profile_events.h"

namespace server {

// Run the actions that the title data attaches to an occasion, such as a new level.

void RunActions(const Call& call, const std::string& accountID,
                const vorn::ProfileEventContainer& actions);
void RunActions(const Call& call, const std::string& clanID,
                const vorn::ClanEventContainer& actions);

}  // namespace server
