#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/date_time.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/core/records/inventory/inventory_item.h"

/// Builds the rich text of chat lines. What a player wrote enters a line only through MarkNickName
/// or Literal, which keep it from being read as tags; the other operations wrap rich text.
namespace vorn::ChatUtils {

inline constexpr int DefaultBanHours = 3;
inline constexpr char DefaultBanReason[] = "Chat rule violation";
inline constexpr char SystemMessageTitle[] = "System";
inline constexpr char DeletedMessageText[] = "This message has been deleted";
inline constexpr char ClaimItemTitle[] = "Success";
inline constexpr char DateFormat[] = "HH:mm:ss";

std::string Literal(std::string_view playerText);
std::string MarkNickName(std::string_view name);
/// The date in local time.
std::string MarkDate(base::DateTime date);

std::string MarkAsItalic(std::string_view richText);
std::string MarkAsMine(std::string_view richText);
std::string AddColorTag(base::Color color, std::string_view richText);

constexpr base::Color GetMineBubbleColor()
{
    return base::Color::Bytes(159, 255, 150);
}

/// These give none when the message holds no such thing; it is then drawn as text.
std::optional<ChatSticker> GetSticker(const ChatMessage& message);
std::optional<VornInventoryItem> GetItem(const ChatMessage& message);

}  // namespace vorn::ChatUtils
