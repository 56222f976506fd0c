#pragma once

#include <string>

#include "server/rules/call.h"
#include "vorn/core/records/profile/level.h"

namespace server {

/// The level of an account or a clan: the number of its table's rows that it has reached.
vorn::LevelInfo LevelOf(const Call& call, const std::string& ownerID);
/// Adds the amount times the table's multiplier, and pays for every level that it passes.
vorn::FunctionAddExpirienceResult AddExperience(const Call& call, const std::string& ownerID,
                                                int amount);
/// Puts a new account or clan on the experience board and gives it the registration prize.
void BeginLevels(const Call& call, const std::string& ownerID);

}  // namespace server
