#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "services/backend/wire/account.h"

namespace server {

// An account's id is 16 upper-case hexadecimal digits, and a clan's has a prefix. A private chat's
// id is its two accounts' ids in order and a clan chat's is the clan's, so an id tells its kind.

std::string NewClanID();
bool IsClanID(std::string_view id);
std::string PrivateChatID(const std::string& accountID, const std::string& otherID);
/// The two accounts that a chat's id names, if it has the form of a private chat's.
std::optional<std::pair<std::string, std::string>> PrivateChatMembers(std::string_view chatID);
services::EntityKey EntityOf(const std::string& accountID);

}  // namespace server
