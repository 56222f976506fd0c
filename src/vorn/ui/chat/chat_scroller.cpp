#include "vorn/ui/chat/chat_scroller.h"

namespace vorn {

REGISTER_COMPONENT(ChatScroller);

void ChatScroller::PushNewMessage(const ChatMessage& message)
{
    PushNew(message);
    ScrollToEnd();
}

void ChatScroller::SetClaiming(const std::string& messageID, bool claiming)
{
    if (claiming) {
        claims.insert(messageID);
    } else {
        claims.erase(messageID);
    }
}

void ChatScroller::ScrollToEnd()
{
    while (MoveNext()) {
    }
    scrolling = StartRoutine(ScrollDown());
}

engine::Routine ChatScroller::ScrollDown()
{
    // Twice: the rows drawn this frame take their heights when the layout runs.
    for (int frame = 0; frame < 2; ++frame) {
        co_await engine::NextFrame();
        Scroll().SetPosition(1);
    }
}

}  // namespace vorn
