#pragma once

#include "engine/time/routine.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

/// The pooled list of a chat, which keeps to its newest message.
class ChatScroller : public PreloadScroller<ChatMessage> {
public:
    /// Appends a message and follows it down.
    void PushNewMessage(const ChatMessage& message);
    /// Brings the newest messages into the pool and scrolls to them.
    void ScrollToEnd();

private:
    float DeltaToPreload() const override { return 0.7f; }
    engine::Routine ScrollDown();

    engine::RoutineHandle scrolling;
};

}  // namespace vorn
