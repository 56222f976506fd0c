#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/chat/results.h"

namespace vorn {

/// The messages known of a chat, oldest first. New ones are appended to it.
using ChatHistory = std::shared_ptr<const std::vector<ChatMessage>>;

/// Follows one chat for one view. Destroying it disposes of it, also from within its events.
class IChat {
public:
    /// Raised once for each message that polling finds, the player's own too.
    base::Event<const ChatMessage&> OnNewMessage;
    base::Event<const ChatHistory&> OnGetHistory;
    /// Raised when the history that Load asked for could not be read; nothing is polled then
    /// until a later Load brings one.
    base::Event<const std::optional<VornError>&> OnLoadFailed;

    virtual ~IChat() = default;

    virtual const std::string& ChatID() const = 0;
    /// The other player, then this one; empty for a room.
    virtual const std::vector<std::string>& PrivateChatMembers() const = 0;

    /// Starts afresh: loads the history, and polls once it has arrived.
    virtual void Load() = 0;
    /// No event is raised from here on, until the next load.
    virtual void Dispose() = 0;
    virtual void GetChatHistory(Completion<VornGetMessagesFromChatResult> done) = 0;
    virtual void SetMaxMessagesCount(int maxMessagesToLoad) = 0;
    virtual void SetUpdateIntervalMiliseconds(float updateInterval) = 0;

    virtual void SendMessage(const VornSendTextMessageRequest& request,
                             Completion<VornSendChatMessageResult> done) = 0;
    virtual void SendSticker(const VornSendStickerMessageRequest& request,
                             Completion<VornSendChatMessageResult> done) = 0;
    virtual void SendItem(const VornSendItemMessageRequest& request,
                          Completion<VornSendChatMessageResult> done) = 0;
};

}  // namespace vorn
