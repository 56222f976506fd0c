#pragma once

#include <string>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/record.h"

namespace vorn {

/// A ban from one chat.
struct ChatBanDetail {
    std::string ChatID;
    base::DateTime BannedUntil;  ///< In the backend's time.
    std::string BannedByModeratorID;
    std::string Reason;

    RECORD_FIELDS(ChatID, BannedUntil, BannedByModeratorID, Reason)
};

/// A player's chat rights and bans.
struct ProfileChatData {
    bool IsModerator = false;
    base::OrderedMap<std::string, ChatBanDetail> BanDictionary;  ///< By chat id.

    bool IsBanned(const std::string& chatID, base::DateTime serverTime) const;
    const ChatBanDetail* GetBanDetail(const std::string& chatID) const;
    void AddBan(const std::string& chatID, ChatBanDetail banDetail);

    RECORD_FIELDS(IsModerator, BanDictionary)
};

}  // namespace vorn
