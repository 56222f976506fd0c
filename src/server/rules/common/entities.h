#pragma once

#include <optional>
#include <string>

#include "server/rules/call.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace server {

// A player and a clan as anyone may see them. No constraints mean the default ones.

vorn::ProfileEntity DescribeProfile(const Call& call, const std::string& accountID,
                                    const std::optional<vorn::VornProfileConstraints>& constraints);
vorn::ClanEntity DescribeClan(const Call& call, const std::string& clanID,
                              const std::optional<vorn::VornClanConstraints>& constraints);

}  // namespace server
