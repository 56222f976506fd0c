/*
 * Fills a bubble from one chat message. Display stores the message, sets up the sticker's slot,
 * and hands over to DrawSystem for messages of the system or to DrawDefault for those of players.
 * Both read the stored message and take their colours from the chat settings. The raw text of a
 * message goes through Literal before any markup is put around it, so that tags typed into a
 * message are not taken for formatting.
 */
#include "online/social/chat/brask_bubble_chat_message.h"

#include <charconv>

#include "core/decorations/emoji.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/text/chat_color_factory.h"
#include "vorn/core/text/chat_utils.h"
#include "vorn/core/text/date_utils.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"

namespace online {

REGISTER_COMPONENT(BraskBubbleChatMessage);

using vorn::ChatUtils::AddColorTag;
using vorn::ChatUtils::Literal;
using vorn::ChatUtils::MarkAsItalic;
using vorn::ChatUtils::MarkNickName;

namespace {

constexpr char kDateFormat[] = "MM/dd/yyyy H:mm";

const vorn::ChatLocalConfig& Config()
{
    return vorn::VornScriptable::Get<vorn::ChatLocalConfig>();
}

std::string LocalDate(base::DateTime date)
{
    // The message carries its time in UTC: 18:05 is shown as 20:05 to a player two hours ahead.
    return vorn::DateUtils::ToLocal(date).Format(kDateFormat);
}

/// The emoji of a sticker; -1, which shows none, for an id that names no emoji.
int StickerNumber(const std::optional<vorn::ChatSticker>& sticker)
{
    int number = -1;
    if (!sticker) return number;
    const std::string& id = sticker->ID;
    // The whole id has to be a number. "12" gives 12, while "12a" parses as 12 but stops before
    // the end and so gives -1; an empty id or one too large for an int comes back as an error,
    // also -1.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    return error == std::errc() && end == id.data() + id.size() ? number : -1;
}

}  // namespace

void BraskBubbleChatMessage::Display(const vorn::ChatMessage& message)
{
    Message = message;
    // Items cannot be offered from the game, so only a sticker has a picture.
    slot.SetActive(Message.ContentType == vorn::MessageContent::STICKER &&
                   Message.State != vorn::MessageState::DELETED);
    // Clears the sticker of the message shown before. It has to precede the drawing, since
    // DrawDefault sets the new sticker.
    sticker->SetEmoji(-1);
    Message.Target == vorn::ChatTarget::SYSTEM ? DrawSystem() : DrawDefault();
}

void BraskBubbleChatMessage::DrawSystem()
{
    // Set here too, because the bubble may have shown one of the player's own messages before.
    Self().Set("mine", false);
    bodyText.SetColor(Config().BubbleTextColor);
    bubbleImage.SetColor(Config().SystemBubbleColor);
    nickNameText.SetText(vorn::ChatUtils::SystemMessageTitle);
    bodyText.SetText(MarkAsItalic(Literal(Message.ContentRawData)));
    dateText.SetText(LocalDate(Message.CreationDateUTC));
    avatar->DisplayDefaultAvatar();
    avatar->SetClickable({});
}

void BraskBubbleChatMessage::DrawDefault()
{
    // A message without a sender is drawn with an empty member instead of failing.
    const vorn::ChatMember sender = Message.Sender.value_or(vorn::ChatMember{});
    // Without the test for an empty id, a message with no sender would count as the player's own
    // whenever the player's profile id is empty as well.
    const bool mine =
        !sender.ProfileID.empty() &&
        sender.ProfileID == vorn::VornModule::Get<vorn::VornProfileModule>().ProfileID();
    Self().Set("mine", mine);
    bodyText.SetColor(Config().BubbleTextColor);
    bubbleImage.SetColor(mine ? base::Color(Config().OwnerBubbleColor) : base::kWhite);
    avatar->LoadProfileAvatar(sender.ProfileID, sender.Avatar);
    avatar->SetClickable(mine ? std::string() : sender.ProfileID);
    nickNameText.SetText(AddColorTag(vorn::ChatColorFactory::GetProfileColor(sender.ProfileID),
                                     Literal(sender.DisplayName)));
    dateText.SetText(Config().ShowDate ? LocalDate(Message.CreationDateUTC) : "");

    // The body starts with the tagged name, if there is one. Text is appended to it, a deleted
    // message replaces it, and a sticker leaves it as it is.
    std::string body;
    if (Message.TaggedProfile) {
        body = AddColorTag(vorn::ChatColorFactory::GetTagColor(),
                           MarkNickName(Message.TaggedProfile->DisplayName)) +
               " ";
    }
    if (Message.State == vorn::MessageState::DELETED) {
        body = MarkAsItalic(vorn::ChatUtils::DeletedMessageText);
    } else if (Message.ContentType == vorn::MessageContent::STICKER) {
        sticker->SetEmoji(StickerNumber(vorn::ChatUtils::GetSticker(Message)));
    } else if (Message.ContentType == vorn::MessageContent::MESSAGE) {
        body += Literal(Message.ContentRawData);
    }
    bodyText.SetText(body);
    // A sticker that tags nobody has an empty body, so the text is hidden and the picture stands
    // alone. The next message with text turns it on again.
    bodyText.SetActive(!body.empty());
}

}  // namespace online
