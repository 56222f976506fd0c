#pragma once

#include <string_view>

namespace server {
class Sql;
}

namespace server::store {

/// How often a player has spun the prize wheel on a day (counted from 2024-01-01, UTC).
int SpinsOn(Sql& sql, std::string_view accountID, int day);
void SaveSpins(Sql& sql, std::string_view accountID, int day, int spins);

}  // namespace server::store
