/*
 * Lists the player's private dialogs and opens the chosen one in the chat view. Init closes the
 * chat and asks for the list; the answer becomes one request per dialog, from which the scroller
 * fills the rows. A tap travels back the other way: the row's toggle calls the SelectAction of its
 * request, which is OnSelectDialog, and that binds the chat and clears the dialog's unread mark.
 * Rows know the screen only through that request.
 */
#include "core/audio/audio_manager.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/text.h"
#include "online/social/chat/brask_chat_view.h"
#include "online/social/load_failure.h"
#include "vorn/core/text/chat_utils.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/ui/avatars/avatar_drawer.h"
#include "vorn/ui/chat/message_dialog_scroller.h"

namespace online {

namespace {

vorn::IVornChat& Chats()
{
    return vorn::VornModule::Get<vorn::VornChatModule>();
}

/// A line about a message; stickers and items are data, not text.
std::string Preview(const std::optional<vorn::ChatMessage>& message)
{
    // A dialog without a last message gets an empty line.
    if (!message) return {};
    // Tested before the type, so a deleted sticker reads as deleted and not as a sticker.
    if (message->State == vorn::MessageState::DELETED) {
        return vorn::ChatUtils::MarkAsItalic(vorn::ChatUtils::DeletedMessageText);
    }
    switch (message->ContentType) {
        case vorn::MessageContent::STICKER:
            return vorn::ChatUtils::MarkAsItalic("Sticker");
        case vorn::MessageContent::ITEM:
            return vorn::ChatUtils::MarkAsItalic("Item");
        case vorn::MessageContent::MESSAGE:
            // Plain text leaves the switch for the Literal below, which keeps typed tags from
            // acting as markup.
            break;
    }
    return vorn::ChatUtils::Literal(message->ContentRawData);
}

}  // namespace

/// One dialog of the list: the other player, the last message and a mark while some are unread.
/// The list keeps the read marks and which dialog is open; the row draws what it is given.
class BraskDialogUI : public vorn::IScrollableItem<vorn::DialogSlotRequest> {
public:
    void Display(const vorn::DialogSlotRequest& request) override;

private:
    void OnBound() override;
    // This may notify OnToggleChange, which ignores a toggle that goes off, so hiding a row
    // selects nothing.
    void OnDisable() override { toggle.SetOn(false); }
    void OnToggleChange(bool on);
    void DrawBadge() { badgeBody.SetActive(Dialog.BadgeCount > 0); }

    ui::Text displayNameText;
    ui::Text messageText;
    engine::Object badgeBody;
    engine::Ref<vorn::AvatarDrawer> avatar;
    ui::Toggle toggle;
    // A copy of what was last displayed, kept because the tap comes long after Display has
    // returned.
    vorn::ChatDialogEntry Dialog;
    base::Callback<const vorn::ChatDialogEntry&> SelectAction;

    SCENE_FIELDS(displayNameText, messageText, badgeBody, avatar, toggle)
};

REGISTER_COMPONENT(BraskDialogUI);

void BraskDialogUI::OnBound()
{
    // Added once at binding. Display can run many times on one row, and adding the listener there
    // would make a single tap count several times.
    toggle.OnValueChanged().Add({this, &BraskDialogUI::OnToggleChange});
}

void BraskDialogUI::Display(const vorn::DialogSlotRequest& request)
{
    toggle.SetGroup(request.Group);
    // Set without notifying: otherwise drawing the open dialog's row would act as a tap, with its
    // click sound and another opening of the chat.
    toggle.SetOnWithoutNotify(request.Selected);
    Dialog = request.DialogEntry;
    SelectAction = request.SelectAction;
    const vorn::ChatMember& other = Dialog.InterlocutorProfile;
    // The name is shown literally, while the preview below goes through SetText because it may
    // carry italic markup.
    displayNameText.SetLiteral(other.DisplayName);
    messageText.SetText(Preview(Dialog.LastMessage));
    avatar->LoadProfileAvatar(other.ProfileID, other.Avatar);
    avatar->SetClickable(other.ProfileID);
    DrawBadge();
}

void BraskDialogUI::OnToggleChange(bool on)
{
    // Choosing a row in a group also switches the former one off; only the row that goes on
    // reports.
    if (!on) return;
    core::AudioManager::Required().PlaySFX(core::SFXType::ClickNormal);
    SelectAction(Dialog);
}

/// The player's private dialogs, and the chosen one beside them.
class SocialPrivate : public core::ViewComponenet {
public:
    void Init() override;
    void Hide() override;

private:
    void OnEnable() override { ClearContent(); }
    void ClearContent();
    void OnGetDialogList(const vorn::VornGetDialogListResult& result);
    void DrawDialogList(const std::vector<vorn::ChatDialogEntry>& list);
    void OnSelectDialog(const vorn::ChatDialogEntry& entry);

    engine::Template braskDialogUI;
    engine::Ref<BraskChatView> chatView;
    ui::ToggleGroup dialogGroup;
    engine::Ref<vorn::MessageDialogScroller> dialogScroller;

    SCENE_FIELDS(braskDialogUI, chatView, dialogGroup, dialogScroller)
};

REGISTER_COMPONENT(SocialPrivate);

void SocialPrivate::ClearContent()
{
    // Empties the list and the selection together, so that no toggle stays on for a dialog that is
    // no longer shown.
    dialogScroller->HideAll();
    for (const ui::Toggle& toggle : dialogGroup.Toggles())
        toggle.SetOnWithoutNotify(false);
}

void SocialPrivate::Init()
{
    // A fresh list has no chosen dialog, so the chat of the last visit is let go and hidden until
    // a row is tapped.
    chatView->Dispose();
    chatView->Self().SetActive(false);
    // Only the newest list is drawn, and none once the screen has gone.
    Chats().GetProfileDialogList(
        dialogScroller->Area().Read(Requests(), this, &SocialPrivate::OnGetDialogList));
}

void SocialPrivate::OnGetDialogList(const vorn::VornGetDialogListResult& result)
{
    // A failure ends here, before ClearContent, and is shown in the area of the list.
    if (!result.IsSuccess) return ShowLoadFailure(dialogScroller->Area(), result.Error);
    DrawDialogList(result.DialogList);
}

void SocialPrivate::DrawDialogList(const std::vector<vorn::ChatDialogEntry>& list)
{
    ClearContent();
    std::vector<vorn::DialogSlotRequest> requests;
    for (const vorn::ChatDialogEntry& entry : list) {
        // All rows get the same toggle group, which keeps at most one of them on, and the same
        // callback; the entry that the row passes tells them apart.
        requests.push_back({entry, dialogGroup, {this, &SocialPrivate::OnSelectDialog}});
    }
    dialogScroller->Spawn(braskDialogUI, std::move(requests));
}

void SocialPrivate::OnSelectDialog(const vorn::ChatDialogEntry& entry)
{
    const std::string& other = entry.InterlocutorProfile.ProfileID;
    // The choice is made by the other player's profile id and not by a row, since a row can be
    // given another dialog.
    dialogScroller->Choose(other);
    // The view is made active before it is bound, because a hidden view lets go of its chat.
    chatView->Self().SetActive(true);
    // Lets go of the dialog that was open before, so that moving from one player to another does
    // not leave the first chat bound.
    chatView->Dispose();
    chatView->Init(Chats().GetOrCreatePrivateChatWithProfile(other));
    Chats().ClearDialogBadgeWithProfile(other, nullptr);
}

void SocialPrivate::Hide()
{
    // The chat is released while the screen still stands; the base class hides the screen last.
    chatView->Dispose();
    chatView->Self().SetActive(false);
    ViewComponenet::Hide();
}

}  // namespace online
