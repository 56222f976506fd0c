/*
 * Shows one chat message and switches the same window between viewing it, editing its text and
 * banning its sender. Show stores the message with its callback, and DisplayPopup puts the
 * controls back to plain viewing; EditRequest and BanRequest then swap controls from there. Saves,
 * deletes and bans go to the chat module, and their answers return through Requests(), which Show
 * renews, so that an answer about an earlier message cannot redraw the window. DisplayPopup reads
 * Message unchecked, so a message has to be stored before it runs.
 */
#include "vorn/ui/popups/message_popup.h"

#include <charconv>

#include "vorn/core/text/chat_utils.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(MessagePopup);

namespace {

/// The hours of a ban as typed; 0 for what is not a whole number.
int ParseHours(const std::string& text)
{
    int hours = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hours);
    // The whole text has to be consumed: "24" gives 24, while "24h" stops at the h and gives 0.
    // Empty text and a number too large for an int set the error and give 0 as well.
    return error == std::errc() && end == text.data() + text.size() ? hours : 0;
}

}  // namespace

// IsMine and DisplayPopup use these pointers without a check, so binding has to come before the
// first Show.
void MessagePopup::OnBound()
{
    Profile = &VornModule::Get<VornProfileModule>();
    VornChat = &VornModule::Get<VornChatModule>();
}

// False while no message is stored, and for a system message or one without a sender, so the ID
// comparison is reached only when there is a sender to compare.
bool MessagePopup::IsMine() const
{
    return Message && Message->Target != ChatTarget::SYSTEM && Message->Sender &&
           Message->Sender->ProfileID == Profile->ProfileID();
}

void MessagePopup::Show(const ChatMessage& message, base::Callback<const ChatMessage&> onModify)
{
    // An answer about the message shown before reaches only that message's list.
    Requests().Renew();
    Message = message;
    ModifyAction = std::move(onModify);
    DisplayPopup();
}

// Also runs after a successful save, which is how the popup leaves edit mode with the new text
// drawn.
void MessagePopup::DisplayPopup()
{
    IsEditMode = false;
    IsBanMode = false;
    editField.SetText("");
    editField.SetActive(false);
    banPanel.SetActive(false);
    messageContent.SetActive(true);

    const bool mine = IsMine();
    const bool moderator = VornChat->IsModerator();
    const bool system = Message->Target == ChatTarget::SYSTEM;
    viewProfileButton.SetActive(!mine && !system && Message->Sender);
    saveButton.SetActive(false);
    confirmBanButton.SetActive(false);
    // Being a moderator does not help here: only the sender edits, and only when the content is
    // text. Deleting is wider, so a moderator looking at another player's sticker gets the delete
    // and ban buttons but no edit button.
    editButton.SetActive(mine && Message->ContentType == MessageContent::MESSAGE);
    deleteButton.SetActive(mine || moderator);
    banButton.SetActive(moderator && !mine && Message->Sender);

    if (system || !Message->Sender) {
        displayName.SetLiteral(ChatUtils::SystemMessageTitle);
        avatar->DisplayDefaultAvatar();
    } else {
        displayName.SetLiteral(Message->Sender->DisplayName);
        avatar->LoadProfileAvatar(Message->Sender->ProfileID, Message->Sender->Avatar);
    }
    // Content of another type leaves this text empty instead of showing its raw data.
    messageContent.SetLiteral(
        Message->ContentType == MessageContent::MESSAGE ? Message->ContentRawData : std::string());
}

void MessagePopup::ViewProfile()
{
    if (!Message || IsMine() || !Message->Sender) return;
    PopupViewer().ShowUserInfo(Message->Sender->ProfileID);
    ClosePopup();
}

void MessagePopup::EditRequest()
{
    // Ban mode has to be left first: CancelBanMode turns messageContent back on, and the lines
    // below hide it again behind the edit field.
    if (IsBanMode) CancelBanMode();
    IsEditMode = true;
    editButton.SetActive(false);
    saveButton.SetActive(true);
    messageContent.SetActive(false);
    editField.SetActive(true);
    editField.SetText(Message ? Message->ContentRawData : "");
    editField.Focus();
}

void MessagePopup::CancelEditMode()
{
    IsEditMode = false;
    editField.SetText("");
    editField.SetActive(false);
    messageContent.SetActive(true);
    saveButton.SetActive(false);
    editButton.SetActive(true);
}

base::Callback<const VornModifyMessageResult&> MessagePopup::TellTheList() const
{
    // Captures a copy of the callback and not the popup, because by the time the answer comes
    // ModifyAction may already belong to another message. A failure is dropped silently on this
    // path.
    return [onModify = ModifyAction](const VornModifyMessageResult& result) {
        if (result.IsSuccess) onModify(result.ModifiedMessage);
    };
}

void MessagePopup::SaveRequest()
{
    if (!Message) return;
    VornChat->ChangeMessageText(Message->MessageID, Message->ChatID, editField.GetText(),
                                Requests().Next(
                                    [this](const VornModifyMessageResult& result) {
                                        if (!result.IsSuccess)
                                            return PopupViewer().ShowFabError(*result.Error);
                                        // The stored message is replaced before the redraw, so
                                        // DisplayPopup shows the edited text. After a failure this
                                        // point is not reached, and the popup stays in edit mode
                                        // with what was typed.
                                        Message = result.ModifiedMessage;
                                        DisplayPopup();
                                        ModifyAction(*Message);
                                    },
                                    TellTheList()));
}

void MessagePopup::DeleteRequest()
{
    if (!Message) return;
    VornChat->DeleteChatMessage(Message->MessageID, Message->ChatID,
                                Requests().Next(
                                    [this](const VornModifyMessageResult& result) {
                                        if (!result.IsSuccess)
                                            return PopupViewer().ShowFabError(*result.Error);
                                        Message = result.ModifiedMessage;
                                        ModifyAction(*Message);
                                        ClosePopup();
                                    },
                                    TellTheList()));
}

void MessagePopup::BanRequest()
{
    // The mirror of EditRequest: with both checks in place, starting one mode ends the other.
    // CancelEditMode shows messageContent, so it must run before that is hidden below.
    if (IsEditMode) CancelEditMode();
    IsBanMode = true;
    banButton.SetActive(false);
    confirmBanButton.SetActive(true);
    messageContent.SetActive(false);
    banPanel.SetActive(true);
    hoursField.SetText(std::to_string(ChatUtils::DefaultBanHours));
    reasonField.SetText(ChatUtils::DefaultBanReason);
}

void MessagePopup::CancelBanMode()
{
    IsBanMode = false;
    confirmBanButton.SetActive(false);
    banButton.SetActive(true);
    banPanel.SetActive(false);
    messageContent.SetActive(true);
}

void MessagePopup::ConfirmBan()
{
    if (!Message || !Message->Sender) return;
    // Hours that do not parse are sent as 0. Unlike a save or a delete, Next gets no second
    // callback here, since the answer is not used to change the message and the list has nothing
    // to hear.
    VornChat->BanProfile(Message->Sender->ProfileID, Message->ChatID, reasonField.GetText(),
                         ParseHours(hoursField.GetText()),
                         Requests().Next([this](const VornBanProfileInChatResult& result) {
                             if (!result.IsSuccess)
                                 return PopupViewer().ShowFabError(*result.Error);
                             ClosePopup();
                         }));
}

}  // namespace vorn
