#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace vorn {

class ChatView;
class IChat;

/// A window of one chat on its own, such as the private chat opened from a player's card.
class SimpleChatView : public engine::Component {
public:
    void Show(std::shared_ptr<IChat> chat);
    void Close() { Self().SetActive(false); }

private:
    engine::Ref<ChatView> chatView;

    SCENE_FIELDS(chatView)
    SCENE_OPERATIONS(Close)
};

}  // namespace vorn

namespace vorn::ChatUtils {

/// Whether the chat set has a window of one chat.
bool HasSimpleChat();
/// Opens the chat set's window of one chat on `chat`; nothing when the set has none.
void ShowSimpleChat(std::shared_ptr<IChat> chat);

}  // namespace vorn::ChatUtils
