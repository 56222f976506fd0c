#include "online/social/chat/brask_bubble_chat_message.h"

#include <fmt/format.h>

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
    return vorn::DateUtils::ToLocal(date).Format(kDateFormat);
}

}  // namespace

void BraskBubbleChatMessage::Display(const vorn::ChatMessage& message)
{
    Message = message;
    // Items cannot be offered from the game, so only a sticker has a picture.
    slot.SetActive(Message.ContentType == vorn::MessageContent::STICKER &&
                   Message.State != vorn::MessageState::DELETED);
    sticker->SetEmoji(-1);
    Message.Target == vorn::ChatTarget::SYSTEM ? DrawSystem() : DrawDefault();
}

void BraskBubbleChatMessage::DrawSystem()
{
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
    const vorn::ChatMember sender = Message.Sender.value_or(vorn::ChatMember{});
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

    std::string body;
    if (Message.TaggedProfile) {
        body = AddColorTag(vorn::ChatColorFactory::GetTagColor(),
                           MarkNickName(Message.TaggedProfile->DisplayName)) +
               " ";
    }
    if (Message.State == vorn::MessageState::DELETED) {
        body = MarkAsItalic(vorn::ChatUtils::DeletedMessageText);
    } else if (Message.ContentType == vorn::MessageContent::STICKER) {
        const auto picked = vorn::ChatUtils::GetSticker(Message);
        const int id = picked ? std::atoi(picked->ID.c_str()) : -1;
        sticker->SetEmoji(picked && !picked->ID.empty() ? id : -1);
    } else if (Message.ContentType == vorn::MessageContent::MESSAGE) {
        body += Literal(Message.ContentRawData);
    }
    bodyText.SetText(body);
    bodyText.SetActive(!body.empty());
}

void BraskBubbleChatMessage::ClickNickName()
{
    if (Message.Target == vorn::ChatTarget::SYSTEM || !Message.Sender) return;
    TagAction(*Message.Sender);
}

}  // namespace online
