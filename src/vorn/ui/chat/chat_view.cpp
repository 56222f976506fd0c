/*
 * Connects one chat to the message list, the text field and the pickers. Init subscribes to the
 * chat and starts loading; the history's arrival fills the list and opens the field, while a
 * failed load keeps it closed. What the player sends goes to the chat with the id held by the tag
 * chip, and new messages come back through the chat's events. Dispose undoes the binding and must
 * run before another chat can be bound; disabling the view does it too.
 */
#include "vorn/ui/chat/chat_view.h"

#include "base/text.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/chat/chat_scroller.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(ChatTagDrawer);
REGISTER_COMPONENT(ChatView);

void ChatTagDrawer::DrawTag(const ChatMember& member)
{
    // The id stays until the chip is disabled, which clears it.
    tagProfileID = member.ProfileID;
    displayNameLabel.SetLiteral(member.DisplayName);
}

void ChatView::OnCreate()
{
    profile = &VornModule::Get<VornProfileModule>();
    const bool bubbles = displayMode == ChatDisplayMode::BUBBLE_MODE;
    // A template given by the layout wins over the mode's own, but the spacing follows the mode
    // either way. By default BUBBLE_MODE leaves 12 between rows and TEXT_MODE 4.
    if (!messageTemplate) {
        const ChatTemplates& templates = VornScriptable::Get<ChatTemplates>();
        messageTemplate = engine::Template::Find(bubbles ? templates.BubbleChatMessage
                                                         : templates.SimpleChatMessage);
    }
    scroller->Scroll().Content().Set("spacing", bubbles ? bubbleModeSpacing : textModeSpacing);
}

void ChatView::OnEnable()
{
    // The handlers are added at every enabling and tied to that enabled period, so they do not
    // pile up when the view is shown again.
    sendButton.OnClick().Add({WhileEnabled(), [this] { SendMessage(); }});
    messageInput.OnSubmit().Add({WhileEnabled(), [this] { SendMessage(); }});
    if (removeTagButton) removeTagButton.OnClick().Add({WhileEnabled(), [this] { RemoveTag(); }});
    if (stickerButton) stickerButton.OnClick().Add({WhileEnabled(), [this] { OpenStickerUI(); }});
    if (itemButton) itemButton.OnClick().Add({WhileEnabled(), [this] { OpenItemUI(); }});
}

void ChatView::Init(std::shared_ptr<IChat> bound)
{
    if (isInited || !bound) return;
    chat = std::move(bound);
    isInited = true;
    // The handlers, the interval and the message limit are all set before Load, so that even an
    // immediate answer finds them in place.
    chat->OnNewMessage.Add({this, &ChatView::OnNewMessageAdded});
    chat->OnGetHistory.Add({this, &ChatView::OnGetMessages});
    chat->OnLoadFailed.Add({this, &ChatView::OnLoadFailed});
    chat->SetUpdateIntervalMiliseconds(upateIntervalMiliseconds);
    chat->SetMaxMessagesCount(maxMessagesToLoad);
    // The rows of a chat bound before are hidden, but the list still holds its messages: it waits
    // for this chat's history rather than show its empty text over them.
    scroller->Area().Loading();
    AllowWriting(false);
    chat->Load();
    ShowTag(false);
}

// Can be called twice, as when the view is disposed of and then disabled: the second call finds no
// chat and stops early. The handlers are removed by hand because the chat is shared and may
// outlive this view's pointer.
void ChatView::Dispose()
{
    scroller->HideAll();
    isInited = false;
    if (!chat) return;
    chat->OnNewMessage.RemoveAllOf(this);
    chat->OnGetHistory.RemoveAllOf(this);
    chat->OnLoadFailed.RemoveAllOf(this);
    chat->Dispose();
    chat.reset();
}

void ChatView::OnGetMessages(const ChatHistory& messages)
{
    // An absent history is not an empty one: it leaves the field switched off.
    if (!chat || !messages) return;
    scroller->Spawn(messageTemplate, *messages);
    // An empty history is a room that one can write to.
    AllowWriting(true);
    // The rows exist only after Spawn, so the tag callback is handed out here. A layout's own
    // template may use rows that are not ITagAction, and the cast skips those.
    for (const engine::Object& row : scroller->PoolItems()) {
        auto* tagged =
            dynamic_cast<ITagAction*>(row.GetComponent<IScrollableItem<ChatMessage>>().Get());
        if (tagged) tagged->TagAction = {this, &ChatView::TagProfile};
    }
    scroller->ScrollToEnd();
}

void ChatView::OnNewMessageAdded(const ChatMessage& message)
{
    scroller->PushNewMessage(message);
}

void ChatView::SendMessage()
{
    const std::string text = messageInput.GetText();
    // The submit event and outside callers do not pass through the send button, so the field's
    // state is checked here too. Trimming serves only this test: three spaces are not sent, but "
    // hi " goes out with its spaces.
    if (!chat || !messageInput.IsInteractable() || base::Trim(text).empty()) return;
    messageInput.SetText("");
    VornSendTextMessageRequest request;
    request.MessageBody = text;
    // Must be read before ShowTag(false), because hiding the chip clears the id.
    if (tagDrawer) request.TaggedProfileID = tagDrawer->TagProfileID();
    ShowTag(false);
    // What was sent reaches the list through the chat's polling, as everyone's messages do.
    chat->SendMessage(request, {this, [this](const VornSendChatMessageResult& result) {
                                    if (!result.IsSuccess) return OnSendFailed(*result.Error);
                                    OnSent();
                                }});
}

void ChatView::SendSticker(const ChatSticker& sticker)
{
    // The picker may answer after the view was disposed of. The pick goes to the chat bound at
    // that moment, not the one bound when the picker opened.
    if (!chat) return;
    VornSendStickerMessageRequest request;
    request.StickerID = sticker.ID;
    if (tagDrawer) request.TaggedProfileID = tagDrawer->TagProfileID();
    chat->SendSticker(request, nullptr);
}

void ChatView::OpenStickerUI()
{
    PopupViewer().ShowStickersPopup({this, &ChatView::SendSticker});
}

void ChatView::OpenItemUI()
{
    PopupViewer().ShowItemsPopup({this, &ChatView::SendItem});
}

void ChatView::SendItem(const VornInventoryItem& item)
{
    if (!chat) return;
    VornSendItemMessageRequest request;
    request.InstanceID = item.InstanceID;
    if (tagDrawer) request.TaggedProfileID = tagDrawer->TagProfileID();
    chat->SendItem(request, nullptr);
}

void ChatView::OnSendFailed(const VornError& error)
{
    PopupViewer().ShowFabError(error);
}

void ChatView::OnLoadFailed(const std::optional<VornError>& error)
{
    AllowWriting(false);
    PopupViewer().ShowLoadError(loadErrorAction, scroller->Area(), error);
}

void ChatView::AllowWriting(bool allowed) const
{
    // The send button follows the field in the layout, which also keeps it off for an empty text.
    messageInput.SetInteractable(allowed);
    if (stickerButton) stickerButton.SetInteractable(allowed);
    if (itemButton) itemButton.SetInteractable(allowed);
}

void ChatView::TagProfile(const ChatMember& member)
{
    // Players cannot tag themselves, and a layout without a chip has no tagging at all.
    if (!tagDrawer || member.ProfileID == profile->ProfileID()) return;
    ShowTag(true);
    tagDrawer->DrawTag(member);
}

void ChatView::RemoveTag()
{
    ShowTag(false);
}

void ChatView::ShowTag(bool show)
{
    // Hiding an active chip also forgets the tagged member, so the next message addresses no one.
    if (tagDrawer) tagDrawer->Self().SetActive(show);
}

}  // namespace vorn
