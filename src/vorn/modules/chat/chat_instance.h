#pragma once

#include "engine/time/routine.h"
#include "vorn/core/records/common/constants.h"
#include "vorn/modules/chat/chat.h"

namespace vorn {

class IProfile;
class IVornChat;

/// The backend pushes nothing, so new messages are found by asking for the latest few.
class ChatInstance final : public IChat {
public:
    explicit ChatInstance(const ChatInstanceRequest& request);
    ~ChatInstance() override { Dispose(); }
    ChatInstance(const ChatInstance&) = delete;
    ChatInstance& operator=(const ChatInstance&) = delete;

    const std::string& ChatID() const override { return chatID; }
    const std::vector<std::string>& PrivateChatMembers() const override
    {
        return privateChatMembers;
    }

    void Load() override;
    void Dispose() override;
    void GetChatHistory(Completion<VornGetMessagesFromChatResult> done) override;
    void SetMaxMessagesCount(int maxMessagesToLoad) override;
    void SetUpdateIntervalMiliseconds(float updateInterval) override;

    void SendMessage(const VornSendTextMessageRequest& request,
                     Completion<VornSendChatMessageResult> done) override;
    void SendSticker(const VornSendStickerMessageRequest& request,
                     Completion<VornSendChatMessageResult> done) override;
    void SendItem(const VornSendItemMessageRequest& request,
                  Completion<VornSendChatMessageResult> done) override;

private:
    std::string Interlocutor() const;
    engine::Routine CheckNewMessages();
    void ReportIfNew(const ChatMessage& message);

    IVornChat& chatModule;
    const IProfile& profile;
    std::string chatID;
    std::vector<std::string> privateChatMembers;
    ChatAccess chatType;
    int historyMaxCount;
    float compareWait = VornConstants::ChatCompareWait;  ///< Milliseconds.

    std::shared_ptr<std::vector<ChatMessage>> cacheMessages;  ///< Null until the history is there.
    base::Owner currentLoad;  ///< Dispose drops its ties, and with them any reply under way.
    engine::RoutineHandle checkNewMessageRoutine;
};

}  // namespace vorn
