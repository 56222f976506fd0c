#include "vorn/ui/chat/chat_view.h"

#include "base/text.h"
#include "vorn/core/config/settings.h"
#include "vorn/core/text/chat_utils.h"
#include "vorn/modules/profile/profile_module.h"
#include "vorn/ui/chat/chat_scroller.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(SimpleChatMessage);
REGISTER_COMPONENT(ChatView);

void SimpleChatMessage::Display(const ChatMessage& message)
{
    // A room's own notices, such as who joined a clan, come from no player.
    if (message.Target == ChatTarget::SYSTEM) {
        return body.SetText(ChatUtils::AddColorTag(
            VornScriptable::Get<ChatLocalConfig>().SystemTextColor,
            ChatUtils::MarkDate(message.CreationDateUTC) + " " + ChatUtils::MarkNickName("System") +
                ": " + ChatUtils::MarkAsItalic(ChatUtils::Literal(message.GetMessageBody()))));
    }
    const std::string sender = message.Sender ? message.Sender->DisplayName : "";
    std::string line = ChatUtils::MarkDate(message.CreationDateUTC) + " " +
                       ChatUtils::MarkNickName(sender) + ": " +
                       ChatUtils::Literal(message.GetMessageBody());
    const bool mine =
        message.Sender && VornModule::Get<VornProfileModule>().IsOwn(message.Sender->ProfileID);
    body.SetText(mine ? ChatUtils::MarkAsMine(line) : line);
}

void ChatView::OnEnable()
{
    sendButton.OnClick().Add({WhileEnabled(), [this] { SendMessage(); }});
    messageInput.OnSubmit().Add({WhileEnabled(), [this] { SendMessage(); }});
}

void ChatView::Init(std::shared_ptr<IChat> bound)
{
    if (isInited || !bound) return;
    chat = std::move(bound);
    isInited = true;
    chat->OnNewMessage.Add({this, &ChatView::OnNewMessageAdded});
    chat->OnGetHistory.Add({this, &ChatView::OnGetMessages});
    chat->SetUpdateIntervalMiliseconds(upateIntervalMiliseconds);
    chat->SetMaxMessagesCount(maxMessagesToLoad);
    chat->Load();
}

void ChatView::Dispose()
{
    scroller->HideAll();
    isInited = false;
    if (!chat) return;
    chat->OnNewMessage.RemoveAllOf(this);
    chat->OnGetHistory.RemoveAllOf(this);
    chat->Dispose();
    chat.reset();
}

void ChatView::OnGetMessages(const ChatHistory& messages)
{
    if (!chat || !messages) return;
    scroller->Spawn(messageTemplate, *messages);
    scroller->ScrollToEnd();
}

void ChatView::OnNewMessageAdded(const ChatMessage& message)
{
    scroller->PushNewMessage(message);
}

void ChatView::SendMessage()
{
    const std::string text = messageInput.GetText();
    if (!chat || base::Trim(text).empty()) return;
    messageInput.SetText("");
    VornSendTextMessageRequest request;
    request.MessageBody = text;
    chat->SendMessage(request, {this, &ChatView::OnSent});
}

void ChatView::OnSent(const VornSendChatMessageResult& result)
{
    if (!result.IsSuccess) PopupViewer().ShowFabError(*result.Error);
}

}  // namespace vorn
