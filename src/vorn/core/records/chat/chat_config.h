/*
 * Holds the chat settings that the backend stores, along with the limits and defaults that apply
 * when a setting is missing. The fields keep the raw stored values, while the getters resolve
 * them, so code that needs a usable value should call the getter. Group and private chats have
 * separate lifetime and retention settings, and moderation, automatic bans and ban notices are
 * switched by their own flags. The lists can be edited in place through the methods.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/core/records/common/time_to_live.h"

namespace vorn {

/// The backend's chat configuration. The getters fall back to the defaults.
struct ChatConfigData {
    static constexpr int MAX_HISTORY_LENGTH = 1000;
    static constexpr int MaxMessageLength = 3000;
    static constexpr int DefaultMessageLength = 256;
    static constexpr int DefaultMessageTTL = 864000;
    // Thirty minutes.
    static constexpr int DefaultAutoBanSeconds = 1800;
    static constexpr int DefaultDontRemoveCount = 100;
    static constexpr char DefaultCensorChar[] = "*";
    // The placeholders are filled by position: moderator, banned user, hours, reason.
    // SystemBanNotificationTemplate has another order and counts in seconds, so the same arguments
    // do not suit both.
    static constexpr char DefaultBanNotificationTemplate[] =
        "Moderator {0} banned user {1} for {2} hours due to - {3}";
    static constexpr char DefaultAutoBanReason[] = "Obscene language in the chat";
    static constexpr char SystemBanNotificationTemplate[] =
        "Profile {0} was banned for {1} seconds from chat for {2}";

    // Raw value: anything below 1 means the default length, and GetMaxCharCount caps the rest at
    // MaxMessageLength.
    int MaxCharCountPerMessage = 0;
    std::vector<ChatSticker> Stickers;
    VornTTL GeneralChatTTL = VornTTL::NEVER_EXPIRED;
    std::optional<int> GeneralChatSecondsTTL;
    // Optional so that a stored 0 can be told from a missing setting; a missing one gives 100.
    std::optional<int> GeneralChatDontRemoveCount;  ///< Newest messages that never expire.
    VornTTL PrivateChatTTL = VornTTL::NEVER_EXPIRED;
    std::optional<int> PrivateChatSecondsTTL;
    std::optional<int> PrivateChatDontRemoveCount;
    bool AutomaticModeration = false;  ///< Censor bad words.
    std::vector<std::string> AdditionalBadWorldList;
    // A string, so it may hold more than one character. Empty means the default asterisk.
    std::string CensorChar;
    bool AutoBan = false;  ///< Ban players who use bad words.
    int AutoBanSeconds = 0;
    std::string AutoBanReason;
    bool BanNotification = false;
    std::string BanNotificationTemplate;

    // Combines the lifetime kind with the optional number of seconds, so read the two fields
    // together through this getter and not singly.
    int GetGeneralTTL() const { return LifetimeSeconds(GeneralChatTTL, GeneralChatSecondsTTL); }
    int GetPrivateTTL() const { return LifetimeSeconds(PrivateChatTTL, PrivateChatSecondsTTL); }
    int GetDontRemoveCount(ChatAccess access) const;
    int GetMaxCharCount() const;
    std::string GetCensorChar() const;
    std::string GetAutoBanReason() const;
    std::string GetBanNotificationTemplate() const;
    int GetAutoBanDuration() const;

    // Gives the live list, so changes made through the reference alter the configuration directly
    // and bypass AddBadWord.
    std::vector<std::string>& GetBadWordList() { return AdditionalBadWorldList; }
    void AddBadWord(const std::string& word);
    void RemoveBadWord(const std::string& word);

    // Appends without looking for the same ID; call StickerExist first where duplicates matter.
    void AddSticker(ChatSticker sticker) { Stickers.push_back(std::move(sticker)); }
    void RemoveSticker(const ChatSticker& sticker);
    bool StickerExist(std::string_view stickerID) const;

    /// Stored data spells this key with a Cyrillic letter.
    static std::string_view JsonKey(std::string_view field)
    {
        // Just this one key is mapped; other names pass through unchanged. The escaped letter
        // replaces the Latin c and looks the same in print, so a key typed by hand would not match
        // the stored one. The escape keeps the difference visible in the source.
        return field == "Stickers" ? "Sti\u0441kers" : field;
    }

    RECORD_FIELDS(MaxCharCountPerMessage, Stickers, GeneralChatTTL, GeneralChatSecondsTTL,
                  GeneralChatDontRemoveCount, PrivateChatTTL, PrivateChatSecondsTTL,
                  PrivateChatDontRemoveCount, AutomaticModeration, AdditionalBadWorldList,
                  CensorChar, AutoBan, AutoBanSeconds, AutoBanReason, BanNotification,
                  BanNotificationTemplate)
};

}  // namespace vorn
