/*
 * Turns the stored chat settings into values ready for use, putting a default in place of what is
 * absent, empty or out of range. It also edits the bad word and sticker lists.
 */
#include "vorn/core/records/chat/chat_config.h"

#include "vorn/core/records/common/lists.h"

namespace vorn {

int ChatConfigData::GetDontRemoveCount(ChatAccess access) const
{
    // Just an absent count falls back to 100; a stored 0 is kept and returned as 0.
    if (access == ChatAccess::GROUP)
        return GeneralChatDontRemoveCount.value_or(DefaultDontRemoveCount);
    if (access == ChatAccess::PRIVATE)
        return PrivateChatDontRemoveCount.value_or(DefaultDontRemoveCount);
    return DefaultDontRemoveCount;
}

int ChatConfigData::GetMaxCharCount() const
{
    // With 0 stored the limit is 256, with 500 it is 500, and with 5000 it is cut to 3000.
    if (MaxCharCountPerMessage < 1) return DefaultMessageLength;
    return std::min(MaxCharCountPerMessage, MaxMessageLength);
}

std::string ChatConfigData::GetCensorChar() const
{
    return CensorChar.empty() ? DefaultCensorChar : CensorChar;
}

std::string ChatConfigData::GetAutoBanReason() const
{
    return AutoBanReason.empty() ? DefaultAutoBanReason : AutoBanReason;
}

std::string ChatConfigData::GetBanNotificationTemplate() const
{
    return BanNotificationTemplate.empty() ? DefaultBanNotificationTemplate
                                           : BanNotificationTemplate;
}

int ChatConfigData::GetAutoBanDuration() const
{
    // Zero and negative durations both give the default 1800 seconds, so a ban without end cannot
    // be set with 0.
    return AutoBanSeconds > 0 ? AutoBanSeconds : DefaultAutoBanSeconds;
}

void ChatConfigData::AddBadWord(const std::string& word)
{
    AddOnce(AdditionalBadWorldList, word);
}

void ChatConfigData::RemoveBadWord(const std::string& word)
{
    EraseFirst(AdditionalBadWorldList, word);
}

void ChatConfigData::RemoveSticker(const ChatSticker& sticker)
{
    EraseFirst(Stickers, sticker);
}

bool ChatConfigData::StickerExist(std::string_view stickerID) const
{
    // Compares the ID alone; an empty pack gives false.
    return FindBy(Stickers, &ChatSticker::ID, stickerID) != nullptr;
}

}  // namespace vorn
