#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "vorn/core/records/chat/results.h"
#include "vorn/modules/chat/chat.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

class ChatScroller;

/// One line of a chat: the time, the sender's name and the text.
class SimpleChatMessage : public IScrollableItem<ChatMessage> {
public:
    void Display(const ChatMessage& message) override;

private:
    ui::Text body;

    SCENE_FIELDS(body)
};

/// A chat that the player reads and writes in, bound to one chat at a time. Hiding it unbinds it,
/// which stops the chat's polling.
class ChatView : public engine::Component {
public:
    /// Ignored while bound: dispose of that chat first.
    void Init(std::shared_ptr<IChat> chat);
    void Dispose();
    bool IsInited() const { return isInited; }
    void SendMessage();

private:
    void OnEnable() override;
    void OnDisable() override { Dispose(); }
    void OnGetMessages(const ChatHistory& messages);
    void OnNewMessageAdded(const ChatMessage& message);
    void OnSent(const VornSendChatMessageResult& result);

    ui::Input messageInput;
    ui::Button sendButton;
    engine::Ref<ChatScroller> scroller;
    engine::Template messageTemplate;
    int maxMessagesToLoad = 100;
    float upateIntervalMiliseconds = 500;
    std::shared_ptr<IChat> chat;
    bool isInited = false;

    SCENE_FIELDS(messageInput, sendButton, scroller, messageTemplate)
    OPTIONAL_SCENE_FIELDS(maxMessagesToLoad, upateIntervalMiliseconds)
};

}  // namespace vorn
