#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"

namespace server {
class Sql;
}

namespace server::store {

/// What another player is to an account. Each relation is stored from both sides.
NAMED_ENUM(Relation, Friend, Asking, Asked);

std::optional<Relation> FindRelation(Sql& sql, std::string_view accountID,
                                     std::string_view otherID);
/// The players in that relation to the account, longest-standing first.
std::vector<std::string> Related(Sql& sql, std::string_view accountID, Relation relation);
int CountRelated(Sql& sql, std::string_view accountID, Relation relation);
void AddFriendRequest(Sql& sql, std::string_view fromID, std::string_view toID, base::DateTime now);
void AddFriendship(Sql& sql, std::string_view accountID, std::string_view otherID,
                   base::DateTime now);
void RemoveRelation(Sql& sql, std::string_view accountID, std::string_view otherID);

}  // namespace server::store
