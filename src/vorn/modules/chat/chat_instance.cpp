#include "vorn/modules/chat/chat_instance.h"

#include "vorn/core/records/common/lists.h"
#include "vorn/core/routine_runner.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {

ChatInstance::ChatInstance(const ChatInstanceRequest& request)
    : chatModule(VornModule::Get<VornChatModule>()),
      profile(VornModule::Get<VornProfileModule>()),
      chatID(request.ChatID),
      privateChatMembers(request.PrivateChatMembers),
      chatType(request.Access),
      historyMaxCount(request.LoadMessagesCount)
{
}

void ChatInstance::Load()
{
    Dispose();
    GetChatHistory(nullptr);
    checkNewMessageRoutine = chatModule.RoutineRunner().StartRoutine(CheckNewMessages());
}

void ChatInstance::Dispose()
{
    cacheMessages.reset();
    currentLoad.DropTies();
    checkNewMessageRoutine.Stop();
}

void ChatInstance::GetChatHistory(Completion<VornGetMessagesFromChatResult> done)
{
    const auto onResult = [this, load = currentLoad.GetWatch(),
                           done](const VornGetMessagesFromChatResult& result) {
        if (load.Alive()) {
            if (result.IsSuccess) {
                cacheMessages = std::make_shared<std::vector<ChatMessage>>(result.Messages);
                OnGetHistory(cacheMessages);
            } else {
                OnLoadFailed(result.Error);
            }
        }
        done(result);
    };
    chatModule.GetMessagesFromChat(chatID, historyMaxCount, onResult);
}

void ChatInstance::SetMaxMessagesCount(int maxMessagesToLoad)
{
    historyMaxCount = maxMessagesToLoad;
}

void ChatInstance::SetUpdateIntervalMiliseconds(float updateInterval)
{
    compareWait = updateInterval;
}

void ChatInstance::SendMessage(const VornSendTextMessageRequest& request,
                               Completion<VornSendChatMessageResult> done)
{
    if (chatType == ChatAccess::GROUP)
        return chatModule.SendTextMessageToGroupChat(chatID, request, done);
    chatModule.SendTextMessageToPrivateChat(Interlocutor(), request, done);
}

void ChatInstance::SendSticker(const VornSendStickerMessageRequest& request,
                               Completion<VornSendChatMessageResult> done)
{
    if (chatType == ChatAccess::GROUP)
        return chatModule.SendStickerMessageToGroupChat(chatID, request, done);
    chatModule.SendStickerMessageToPrivateChat(Interlocutor(), request, done);
}

void ChatInstance::SendItem(const VornSendItemMessageRequest& request,
                            Completion<VornSendChatMessageResult> done)
{
    if (chatType == ChatAccess::GROUP)
        return chatModule.SendItemMessageToGroupChat(chatID, request, done);
    chatModule.SendItemMessageToPrivateChat(Interlocutor(), request, done);
}

std::string ChatInstance::Interlocutor() const
{
    for (const std::string& member : privateChatMembers) {
        if (!profile.IsOwn(member)) return member;
    }
    return {};
}

engine::Routine ChatInstance::CheckNewMessages()
{
    // A listener may dispose of this chat, or destroy it, while the routine is running.
    const base::Watch load = currentLoad.GetWatch();
    while (load.Alive()) {
        co_await engine::Seconds(compareWait / 1000);
        if (!cacheMessages) co_await engine::Until([this] { return cacheMessages != nullptr; });

        const auto latest = std::make_shared<std::optional<VornGetMessagesFromChatResult>>();
        chatModule.GetMessagesFromChat(
            chatID, VornConstants::ChatCompareCount,
            [latest](const VornGetMessagesFromChatResult& result) { *latest = result; });
        co_await engine::Until([&latest] { return latest->has_value(); });

        for (const ChatMessage& message : (*latest)->Messages) {
            if (load.Alive()) ReportIfNew(message);
        }
    }
}

void ChatInstance::ReportIfNew(const ChatMessage& message)
{
    if (FindBy(*cacheMessages, &ChatMessage::MessageID, message.MessageID)) return;
    cacheMessages->push_back(message);
    OnNewMessage(message);
}

}  // namespace vorn
