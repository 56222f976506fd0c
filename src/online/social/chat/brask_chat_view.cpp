#include "online/social/chat/brask_chat_view.h"

#include "base/text.h"
#include "core/audio/audio_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "online/social/chat/brask_bubble_chat_message.h"
#include "online/social/chat/stickers_popup.h"
#include "services/localization/localization.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/chat/chat_scroller.h"

namespace online {

REGISTER_COMPONENT(BraskChatTagDrawer);
REGISTER_COMPONENT(BraskChatView);

void BraskChatTagDrawer::DrawTag(const vorn::ChatMember& member)
{
    tagProfileID = member.ProfileID;
    displayNameText.SetLiteral(member.DisplayName);
}

void BraskChatView::OnEnable()
{
    messageInput.Set("placeholder", services::Localize("Enter message..."));
    sendButton->AddListener({WhileEnabled(), [this] { SendMessage(); }});
    stickerButton->AddListener({WhileEnabled(), [this] { OpenStickerUI(); }});
    removeTagButton->AddListener({WhileEnabled(), [this] { RemoveTag(); }});
    messageInput.OnSubmit().Add({WhileEnabled(), [this] { SendMessage(); }});
}

void BraskChatView::Init(std::shared_ptr<vorn::IChat> chat)
{
    if (isInited || !chat) return;
    Chat = std::move(chat);
    isInited = true;
    Chat->OnNewMessage.Add({this, &BraskChatView::OnNewMessageAdded});
    Chat->OnGetHistory.Add({this, &BraskChatView::OnGetMessages});
    Chat->SetUpdateIntervalMiliseconds(upateIntervalMiliseconds);
    Chat->SetMaxMessagesCount(maxMessagesToLoad);
    Chat->Load();
    ShowTag(false);
}

void BraskChatView::Dispose()
{
    scroller->HideAll();
    isInited = false;
    if (!Chat) return;
    Chat->OnNewMessage.RemoveAllOf(this);
    Chat->OnGetHistory.RemoveAllOf(this);
    Chat->Dispose();
    Chat.reset();
}

void BraskChatView::OnGetMessages(const vorn::ChatHistory& messages)
{
    if (!Chat || !messages) return;
    scroller->Spawn(messageTemplate, *messages);
    for (const engine::Object& row : scroller->PoolItems()) {
        row.GetComponent<BraskBubbleChatMessage>()->TagAction = {
            this, [this](const vorn::ChatMember& member) { TagProfile(member); }};
    }
    scroller->ScrollToEnd();
}

void BraskChatView::OnNewMessageAdded(const vorn::ChatMessage& message)
{
    scroller->PushNewMessage(message);
}

void BraskChatView::SendMessage()
{
    const std::string text = messageInput.GetText();
    if (!Chat || base::Trim(text).empty()) return;
    messageInput.SetText("");
    vorn::VornSendTextMessageRequest request;
    request.MessageBody = text;
    request.TaggedProfileID = tagDrawer->TagProfileID();
    ShowTag(false);
    Chat->SendMessage(request, {this, &BraskChatView::OnSent});
}

void BraskChatView::OnSent(const vorn::VornSendChatMessageResult& result)
{
    if (result.IsSuccess) return core::AudioManager::Required().PlaySFX(core::SFXType::ClickNormal);
    core::AudioManager::Required().PlaySFX(core::SFXType::Error);
    core::ShowToast(result.Error->Message);
}

void BraskChatView::OpenStickerUI()
{
    core::Views()
        .GetView<StickersPopup>(core::ViewNameType::StickersPopup)
        ->SetData({this, &BraskChatView::SendSticker});
}

void BraskChatView::SendSticker(const vorn::ChatSticker& sticker)
{
    if (!Chat) return;
    vorn::VornSendStickerMessageRequest request;
    request.StickerID = sticker.ID;
    request.TaggedProfileID = tagDrawer->TagProfileID();
    Chat->SendSticker(request, nullptr);
}

void BraskChatView::TagProfile(const vorn::ChatMember& member)
{
    if (member.ProfileID == vorn::VornModule::Get<vorn::VornProfileModule>().ProfileID()) return;
    ShowTag(true);
    tagDrawer->DrawTag(member);
}

void BraskChatView::RemoveTag()
{
    ShowTag(false);
}

void BraskChatView::ShowTag(bool show)
{
    tagDrawer->Self().SetActive(show);
}

}  // namespace online
