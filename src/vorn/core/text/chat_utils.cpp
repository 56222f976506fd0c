/*
 * Wraps chat text in rich text tags and reads stickers and items out of a message's raw content.
 */
#include "vorn/core/text/chat_utils.h"

#include <fmt/format.h>

#include "engine/ui/rich_text.h"
#include "vorn/core/inventory_conversion.h"
#include "vorn/core/records/json/json_plugin.h"
#include "vorn/core/text/date_utils.h"

namespace vorn::ChatUtils {

std::string Literal(std::string_view playerText)
{
    return ui::EscapeRichText(playerText);
}

std::string MarkNickName(std::string_view name)
{
    // The name is escaped before the tags go round it; escaping the result would also turn the
    // bold tags into plain text.
    return fmt::format("[<b>{}</b>]", Literal(name));
}

std::string MarkDate(base::DateTime date)
{
    return fmt::format("[<b>{}</b>]", DateUtils::ToLocal(date).Format(DateFormat));
}

std::string MarkAsItalic(std::string_view richText)
{
    // The argument goes in as it is, so a player's words must pass through Literal first.
    return fmt::format("<i>{}</i>", richText);
}

std::string MarkAsMine(std::string_view richText)
{
    return fmt::format("<color=orange>{}</color>", richText);
}

std::string AddColorTag(base::Color color, std::string_view richText)
{
    return fmt::format("<color=#{0}>{1}</color>", color.RgbHex(), richText);
}

std::optional<ChatSticker> GetSticker(const ChatMessage& message)
{
    return JsonPlugin::FromJson<ChatSticker>(message.ContentRawData);
}

std::optional<VornInventoryItem> GetItem(const ChatMessage& message)
{
    const auto instance = JsonPlugin::FromJson<services::ItemInstance>(message.ContentRawData);
    // Content that does not parse as an item instance ends here, before the conversion that needs
    // one.
    if (!instance) return std::nullopt;
    return BackendUtils::ToVornInventoryItem(*instance);
}

}  // namespace vorn::ChatUtils
