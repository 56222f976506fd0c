#pragma once

#include <memory>
#include <string>

#include "core/buttons/brask_button.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "vorn/modules/chat/chat.h"

namespace vorn {
class ChatScroller;
class IProfile;
}  // namespace vorn

namespace online {

/// The chip over the message field that names the player whom the next message addresses.
class BraskChatTagDrawer : public engine::Component {
public:
    void DrawTag(const vorn::ChatMember& member);
    /// Empty while no one is tagged.
    const std::string& TagProfileID() const { return tagProfileID; }

private:
    void OnDisable() override { tagProfileID.clear(); }

    ui::Text displayNameText;
    std::string tagProfileID;

    SCENE_FIELDS(displayNameText)
};

/// The messages of one chat, in speech bubbles, with a field to write to it. It follows its chat
/// from Init until it is hidden or disposed of, which stops the chat's polling.
class BraskChatView : public engine::Component {
public:
    /// Ignored while bound to a chat: dispose of that one first.
    void Init(std::shared_ptr<vorn::IChat> chat);
    void Dispose();
    bool IsInited() const { return isInited; }

    void SendMessage();
    void OpenStickerUI();
    void TagProfile(const vorn::ChatMember& member);
    void RemoveTag();

private:
    void OnEnable() override;
    void OnDisable() override { Dispose(); }
    void OnGetMessages(const vorn::ChatHistory& messages);
    void OnNewMessageAdded(const vorn::ChatMessage& message);
    void OnSent(const vorn::VornSendChatMessageResult& result);
    void SendSticker(const vorn::ChatSticker& sticker);
    void ShowTag(bool show);

    ui::Input messageInput;
    engine::Ref<BraskChatTagDrawer> tagDrawer;
    engine::Ref<vorn::ChatScroller> scroller;
    engine::Template messageTemplate;
    engine::Ref<core::BraskButton> sendButton;
    engine::Ref<core::BraskButton> stickerButton;
    engine::Ref<core::BraskButton> removeTagButton;
    int maxMessagesToLoad = 100;
    float upateIntervalMiliseconds = 500;

    std::shared_ptr<vorn::IChat> Chat;
    bool isInited = false;

    SCENE_FIELDS(messageInput, tagDrawer, scroller, messageTemplate, sendButton, stickerButton,
                 removeTagButton)
    OPTIONAL_SCENE_FIELDS(maxMessagesToLoad, upateIntervalMiliseconds)
};

}  // namespace online
