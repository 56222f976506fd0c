/*
 * Answers whether a player is banned from a chat, using at most one stored ban per chat id and a
 * time that the caller supplies.
 */
#include "vorn/core/records/chat/chat_ban.h"

namespace vorn {

bool ProfileChatData::IsBanned(const std::string& chatID, base::DateTime serverTime) const
{
    const ChatBanDetail* ban = GetBanDetail(chatID);
    // No entry means not banned. The comparison is strict, so the ban is over at the exact moment
    // of BannedUntil; expired entries stay in the map.
    return ban && serverTime < ban->BannedUntil;
}

const ChatBanDetail* ProfileChatData::GetBanDetail(const std::string& chatID) const
{
    // Null when the chat has no entry. An expired ban is still returned, so use IsBanned for the
    // current state.
    return base::Find(BanDictionary, chatID);
}

void ProfileChatData::AddBan(const std::string& chatID, ChatBanDetail banDetail)
{
    // Replaces an earlier ban of the same chat, even one that would have lasted longer.
    BanDictionary[chatID] = std::move(banDetail);
}

}  // namespace vorn
