#pragma once

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "vorn/core/records/chat/chat_message.h"

namespace vorn {

class AvatarDrawer;
class IProfile;
class IVornChat;
struct VornModifyMessageResult;

/// One chat message with what may be done to it: view the sender, or, for the sender, edit its
/// text and delete it; a moderator may delete anyone's message and ban its sender from the chat.
/// It views the message, edits it or bans its sender, one at a time.
class MessagePopup : public engine::Component {
public:
    /// `onModify` hears of the message as an edit or a delete has left it.
    void Show(const ChatMessage& message, base::Callback<const ChatMessage&> onModify);
    bool IsMine() const;

    void ViewProfile();
    void EditRequest();
    void CancelEditMode();
    void SaveRequest();
    void DeleteRequest();
    void BanRequest();
    void CancelBanMode();
    void ConfirmBan();
    void ClosePopup() { Self().SetActive(false); }

private:
    void OnBound() override;
    void DisplayPopup();
    /// What an edit or a delete that comes after the popup has moved on does: it tells the list
    /// of the message it was about.
    base::Callback<const VornModifyMessageResult&> TellTheList() const;

    engine::Ref<AvatarDrawer> avatar;
    ui::Text displayName;
    ui::Text messageContent;
    ui::Input editField;
    ui::Input hoursField;
    ui::Input reasonField;
    engine::Object viewProfileButton;
    engine::Object editButton;
    engine::Object saveButton;
    engine::Object deleteButton;
    engine::Object banButton;
    engine::Object confirmBanButton;
    engine::Object banPanel;
    std::optional<ChatMessage> Message;
    base::Callback<const ChatMessage&> ModifyAction;
    const IProfile* Profile = nullptr;
    IVornChat* VornChat = nullptr;
    bool IsEditMode = false;
    bool IsBanMode = false;

    SCENE_FIELDS(avatar, displayName, messageContent, editField, hoursField, reasonField,
                 viewProfileButton, editButton, saveButton, deleteButton, banButton,
                 confirmBanButton, banPanel)
    SCENE_OPERATIONS(ViewProfile, EditRequest, CancelEditMode, SaveRequest, DeleteRequest,
                     BanRequest, CancelBanMode, ConfirmBan, ClosePopup)
};

}  // namespace vorn
