#pragma once

#include <string_view>
#include <vector>

#include "vorn/core/records/chat/chat_ban.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace server {
class Sql;
}

namespace server::store {

void AddBan(Sql& sql, const vorn::BanDetail& ban);
/// Oldest first, with those that are over.
std::vector<vorn::BanDetail> BansOf(Sql& sql, std::string_view accountID, base::DateTime now);
/// False when there is no such ban.
bool RevokeBan(Sql& sql, std::string_view banID);
void RevokeBansOf(Sql& sql, std::string_view accountID);

/// Replaces an earlier ban from the same chat.
void SaveChatBan(Sql& sql, std::string_view accountID, const vorn::ChatBanDetail& ban);
std::vector<vorn::ChatBanDetail> ActiveChatBans(Sql& sql, std::string_view accountID,
                                                base::DateTime now);

}  // namespace server::store
