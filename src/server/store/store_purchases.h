#pragma once

#include <string_view>

namespace server {
class Sql;
}

namespace server::store {

/// How many of one store's item an account has bought in the period with this number; 0 once a
/// later period has begun.
int CountBought(Sql& sql, std::string_view accountID, std::string_view storeID,
                std::string_view itemID, int period);
/// Counts one more in that period, starting afresh when the period is new.
void AddBought(Sql& sql, std::string_view accountID, std::string_view storeID,
               std::string_view itemID, int period);
/// The account may buy its full quantity again. False when it had bought none.
bool ForgetBought(Sql& sql, std::string_view accountID, std::string_view storeID,
                  std::string_view itemID);

}  // namespace server::store
