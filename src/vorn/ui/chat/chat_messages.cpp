/*
 * Draws one chat message in a pooled list row, either as a single rich-text line or as a speech
 * bubble, and handles the taps on it. Display copies the message into the row, draws the sticker
 * or item picture, then branches to the system or the player drawing. A row is reused for other
 * messages, so each drawing sets again what an earlier one may have changed. Claims and edits go
 * through the list by message id, because the row may show something else when the answer comes.
 */
#include "vorn/ui/chat/chat_messages.h"

#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/text/chat_color_factory.h"
#include "vorn/core/text/chat_utils.h"
#include "vorn/core/text/date_utils.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/chat/chat_scroller.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/widgets/long_click_trigger.h"

namespace vorn {

REGISTER_COMPONENT(SimpleChatMessage);
REGISTER_COMPONENT(BubbleChatMessage);

using ChatUtils::AddColorTag;
using ChatUtils::Literal;
using ChatUtils::MarkAsItalic;
using ChatUtils::MarkNickName;

namespace {

constexpr char kBubbleDateFormat[] = "MM/dd/yyyy H:mm";

const ChatLocalConfig& Config()
{
    return VornScriptable::Get<ChatLocalConfig>();
}

std::string BubbleDate(base::DateTime date)
{
    return DateUtils::ToLocal(date).Format(kBubbleDateFormat);
}

std::string TagMark(const ChatMessage& message)
{
    if (!message.TaggedProfile) return {};
    return AddColorTag(ChatColorFactory::GetTagColor(),
                       MarkNickName(message.TaggedProfile->DisplayName));
}

}  // namespace

void ChatMessageRow::OnBound()
{
    if (longClick) longClick->OnLongClick.Add({this, &ChatMessageRow::ShowMessagePopup});
}

void ChatMessageRow::ShowMessagePopup()
{
    // A message without an id could not be found again in the list, and a deleted one has nothing
    // left to act on.
    if (Message.MessageID.empty() || Message.State == MessageState::DELETED) return;
    // The popup may outlast the row's showing this message: the edit goes to the list's copy.
    const engine::Ref<ChatScroller> list = List();
    base::Callback<const ChatMessage&> modified;
    // Holding the list in the callback keeps the edit independent of this row. In a row outside a
    // list the callback stays empty, and the popup still opens.
    if (list) modified = {list.Get(), [list](const ChatMessage& edited) { list->Replace(edited); }};
    PopupViewer().ShowMessagePopup(Message, std::move(modified));
}

void ChatMessageRow::ClickNickName()
{
    // A system message has no member to address, and TagAction is empty until the view hands it to
    // the row.
    if (Message.Target == ChatTarget::SYSTEM || !Message.Sender || !TagAction) return;
    TagAction(*Message.Sender);
}

// The mark is kept in the list under the message id, so a row reused for another message reports
// that message's claim and not the one it started.
bool ChatMessageRow::IsSlotRequest() const
{
    const engine::Ref<ChatScroller> list = List();
    return list && list->IsClaiming(Message.MessageID);
}

engine::Ref<ChatScroller> ChatMessageRow::List() const
{
    return Self().GetComponentInParent<ChatScroller>();
}

void ChatMessageRow::OnClickSlot()
{
    const engine::Ref<ChatScroller> list = List();
    // A second tap on an item whose claim is still under way stops here, so one claim is sent at a
    // time for a message.
    if (Message.ContentType != MessageContent::ITEM || !list || IsSlotRequest()) return;
    // Copied, since Message may hold another message by the time the answer arrives.
    const std::string id = Message.MessageID;
    list->SetClaiming(id, true);
    VornModule::Get<VornChatModule>().ClaimItemFromChat(
        Message.ChatID, id, {list.Get(), [list, id](const VornClaimItemFromMessageResult& result) {
                                 // The mark is lifted before the result is looked at, so a failed
                                 // claim can be tapped again.
                                 list->SetClaiming(id, false);
                                 if (!result.IsSuccess)
                                     return PopupViewer().ShowFabError(*result.Error);
                                 PopupViewer().ShowItemPopup(result.GrantedItem.ItemID,
                                                             ChatUtils::ClaimItemTitle, {});
                             }});
}

// The slot is optional in the one-line row, hence the first check. Its old picture is cleared
// before a new one is chosen, or a reused row could keep the previous message's sticker. A sticker
// or item that is not found gives an empty sprite name.
void ChatMessageRow::DrawSlot(const ui::Image& slot) const
{
    if (!slot) return;
    const bool deleted = Message.State == MessageState::DELETED;
    slot.SetActive(Message.ContentType != MessageContent::MESSAGE && !deleted);
    slot.SetSprite({});
    if (deleted) return;
    if (Message.ContentType == MessageContent::STICKER) {
        const auto sticker = ChatUtils::GetSticker(Message);
        slot.SetSprite(sticker ? AvatarUtils::GetSprite(*sticker) : std::string());
    } else if (Message.ContentType == MessageContent::ITEM) {
        const auto item = ChatUtils::GetItem(Message);
        slot.SetSprite(item ? AvatarUtils::GetSprite(*item) : std::string());
    }
}

bool ChatMessageRow::IsOwn(const std::string& profileID) const
{
    // A message without a sender is drawn with a default member, whose id is empty, and so never
    // counts as the player's own.
    return !profileID.empty() && VornModule::Get<VornProfileModule>().IsOwn(profileID);
}

void SimpleChatMessage::Display(const ChatMessage& message)
{
    Message = message;
    DrawSlot(slotDrawer);
    Message.Target == ChatTarget::SYSTEM ? DrawSystem() : DrawDefault();
}

// The width is measured by putting the head into the body itself, so this must run before the
// final text is set, which then replaces it. Callers pass the name before they add the date and
// the tag, which keeps those two out of the tappable width.
void SimpleChatMessage::FitClickableArea(const std::string& head) const
{
    body.SetText(head);
    if (clickableArea) clickableArea.Set("width", body.PreferredWidth());
}

// Builds the line from left to right. With dates off, Ann writing "hi" to Bob gives Ann's marked
// name, Bob's in the tag colour, a space and "hi", all inside Ann's profile colour. A deleted
// message keeps this head and gets the italic notice instead of its text; a sticker or item adds
// no text, as the slot shows it.
void SimpleChatMessage::DrawDefault()
{
    const ChatMember sender = Message.Sender.value_or(ChatMember{});
    std::string head = MarkNickName(sender.DisplayName);
    FitClickableArea(head);
    if (Config().ShowDate) head += ChatUtils::MarkDate(Message.CreationDateUTC);
    head += TagMark(Message);
    std::string line = head + " ";
    if (Message.State == MessageState::DELETED) {
        line += MarkAsItalic(ChatUtils::DeletedMessageText);
    } else if (Message.ContentType == MessageContent::MESSAGE) {
        line += Literal(Message.ContentRawData);
    }
    body.SetText(AddColorTag(ChatColorFactory::GetProfileColor(sender.ProfileID), line));
    Self().Set("mine", IsOwn(sender.ProfileID));
}

void SimpleChatMessage::DrawSystem()
{
    std::string head = MarkNickName(ChatUtils::SystemMessageTitle);
    FitClickableArea(head);
    if (Config().ShowDate) head += ChatUtils::MarkDate(Message.CreationDateUTC);
    body.SetText(AddColorTag(Config().SystemTextColor,
                             head + " " + MarkAsItalic(Literal(Message.ContentRawData))));
    Self().Set("mine", false);
}

void BubbleChatMessage::OnBound()
{
    // The base hooks up the long click, so leaving this call out would lose the message popup.
    ChatMessageRow::OnBound();
    // Read before the first Display, as DrawSystem overwrites the colour and DrawDefault needs
    // this one to put it back.
    bodyColor = body.GetColor();
}

void BubbleChatMessage::Display(const ChatMessage& message)
{
    Message = message;
    DrawSlot(slotDrawer);
    Message.Target == ChatTarget::SYSTEM ? DrawSystem() : DrawDefault();
}

// Restores the bubble tint, body colour and avatar that DrawSystem may have left on this row.
void BubbleChatMessage::DrawDefault()
{
    const ChatMember sender = Message.Sender.value_or(ChatMember{});
    const bool mine = IsOwn(sender.ProfileID);
    Self().Set("mine", mine);
    bubble.SetColor(mine ? base::Color(Config().OwnerBubbleColor) : base::kWhite);
    body.SetColor(bodyColor);
    avatar->LoadProfileAvatar(sender.ProfileID, sender.Avatar);
    // The player's own avatar gets an empty id, as the system's does; other avatars get their
    // sender's.
    avatar->SetClickable(mine ? std::string() : sender.ProfileID);
    nickname.SetText(AddColorTag(ChatColorFactory::GetProfileColor(sender.ProfileID),
                                 Literal(sender.DisplayName)));
    date.SetText(Config().ShowDate ? BubbleDate(Message.CreationDateUTC) : "");

    std::string text = TagMark(Message);
    if (Message.State == MessageState::DELETED) {
        // Here the notice replaces the tag too, while the one-line row keeps it.
        text = MarkAsItalic(ChatUtils::DeletedMessageText);
    } else if (Message.ContentType == MessageContent::MESSAGE) {
        // The space is added only after a tag, so "hi" without one stays "hi".
        text += (text.empty() ? "" : " ") + Literal(Message.ContentRawData);
    }
    body.SetText(text);
    // An untagged sticker or item leaves the text empty, and the body is then hidden so that only
    // the picture shows.
    body.SetActive(!text.empty());
}

void BubbleChatMessage::DrawSystem()
{
    Self().Set("mine", false);
    body.SetColor(Config().BubbleTextColor);
    bubble.SetColor(Config().SystemBubbleColor);
    nickname.SetText(ChatUtils::SystemMessageTitle);
    body.SetText(MarkAsItalic(Literal(Message.ContentRawData)));
    body.SetActive(true);
    date.SetText(BubbleDate(Message.CreationDateUTC));
    avatar->DisplayDefaultAvatar();
    avatar->SetClickable({});
}

}  // namespace vorn
