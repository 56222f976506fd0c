#pragma once

#include <set>
#include <string>

#include "engine/time/routine.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

/// The pooled list of a chat, which keeps to its newest message. Its messages go by their id, so
/// an edit or a delete changes the message wherever it is drawn next.
class ChatScroller : public PreloadScroller<ChatMessage, &ChatMessage::MessageID> {
public:
    /// Appends a message and follows it down.
    void PushNewMessage(const ChatMessage& message);
    /// Brings the newest messages into the pool and scrolls to them.
    void ScrollToEnd();

    /// Whether a claim of this message's item is under way, whichever row shows it now.
    bool IsClaiming(const std::string& messageID) const { return claims.contains(messageID); }
    void SetClaiming(const std::string& messageID, bool claiming);

private:
    float DeltaToPreload() const override { return 0.7f; }
    engine::Routine ScrollDown();

    engine::RoutineHandle scrolling;
    std::set<std::string> claims;
};

}  // namespace vorn
