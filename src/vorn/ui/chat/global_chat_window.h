#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "vorn/modules/chat/chat.h"
#include "vorn/modules/chat/chat_module.h"

namespace vorn {

class ChatView;
class IVornChat;

/// The package's chat window: a tab for each public room, and the chat of the chosen one. It lets
/// go of the room whenever it is hidden, and follows the same room again when it is shown.
class GlobalChatWindow : public engine::Component {
public:
    std::optional<ChatTitle> SelectedChat() const { return selectedChat; }
    void CloseWindow() { Self().SetActive(false); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void SelectChat(const std::string& title);

    engine::Ref<ChatView> chatUI;
    ui::ToggleGroup categoryGroup;
    engine::Object titlesRoot;
    IVornChat* vornChat = nullptr;
    std::optional<ChatTitle> selectedChat;
    std::shared_ptr<IChat> activeChat;

    SCENE_FIELDS(chatUI, categoryGroup, titlesRoot)
    SCENE_OPERATIONS(CloseWindow)
};

}  // namespace vorn
