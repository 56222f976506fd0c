#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/callback.h"
#include "base/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "vorn/core/records/chat/results.h"
#include "vorn/modules/chat/chat.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

class ChatScroller;
class IProfile;
struct VornError;

/// How a chat view draws its messages: one rich-text line each, or speech bubbles with avatars.
NAMED_ENUM(ChatDisplayMode, TEXT_MODE, BUBBLE_MODE);

/// A message row whose sender's name, when tapped, addresses the next message to them.
class ITagAction {
public:
    base::Callback<const ChatMember&> TagAction;

protected:
    ~ITagAction() = default;
};

/// The chip over the message field that names the member whom the next message addresses.
class ChatTagDrawer : public engine::Component {
public:
    void DrawTag(const ChatMember& member);
    /// Empty while no one is tagged.
    const std::string& TagProfileID() const { return tagProfileID; }

private:
    void OnDisable() override { tagProfileID.clear(); }

    ui::Text displayNameLabel;
    std::string tagProfileID;

    SCENE_FIELDS(displayNameLabel)
};

/// The messages of one chat, with the field that writes to it. It is bound to one chat at a time,
/// from Init until it is hidden or disposed of; unbinding stops the chat's polling. The field and
/// the buttons that send are off until the chat's history has come, and stay off when it could
/// not be read: a room is written to only once it shows what was said in it.
///
/// Its rows are the template that its layout gives, or else those of the chat template set for
/// its display mode.
class ChatView : public engine::Component {
public:
    /// Ignored while bound: dispose of that chat first.
    void Init(std::shared_ptr<IChat> chat);
    void Dispose();
    bool IsInited() const { return isInited; }

    void SendMessage();
    /// The sticker picker, which sends the pick to the bound chat.
    virtual void OpenStickerUI();
    /// The picker of the player's items, which sends the pick to the bound chat.
    void OpenItemUI();
    void TagProfile(const ChatMember& member);
    void RemoveTag();
    /// How a history that could not be read is told, in place of the error popup.
    void SetLoadErrorAction(LoadErrorAction action) { loadErrorAction = std::move(action); }

    ChatDisplayMode DisplayMode() const { return displayMode; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Dispose(); }
    /// Sends a picked sticker to the bound chat, tagging whom the chip names.
    void SendSticker(const ChatSticker& sticker);
    void SendItem(const VornInventoryItem& item);
    virtual void OnSendFailed(const VornError& error);
    virtual void OnSent() {}

    IChat* Chat() const { return chat.get(); }
    const ui::Input& MessageInput() const { return messageInput; }

private:
    void OnGetMessages(const ChatHistory& messages);
    void OnNewMessageAdded(const ChatMessage& message);
    void OnLoadFailed(const std::optional<VornError>& error);
    /// Switches the field and the buttons that send to the chat on or off.
    void AllowWriting(bool allowed) const;
    void ShowTag(bool show);

    ui::Input messageInput;
    ui::Button sendButton;
    engine::Ref<ChatScroller> scroller;
    engine::Template messageTemplate;
    engine::Ref<ChatTagDrawer> tagDrawer;
    ui::Button removeTagButton;
    ui::Button stickerButton;
    ui::Button itemButton;
    int maxMessagesToLoad = 100;
    float upateIntervalMiliseconds = 500;
    ChatDisplayMode displayMode = ChatDisplayMode::TEXT_MODE;
    float textModeSpacing = 4;
    float bubbleModeSpacing = 12;

    std::shared_ptr<IChat> chat;
    const IProfile* profile = nullptr;
    LoadErrorAction loadErrorAction;
    bool isInited = false;

    SCENE_FIELDS(messageInput, sendButton, scroller)
    OPTIONAL_SCENE_FIELDS(messageTemplate, tagDrawer, removeTagButton, stickerButton, itemButton,
                          maxMessagesToLoad, upateIntervalMiliseconds, displayMode, textModeSpacing,
                          bubbleModeSpacing)
    SCENE_OPERATIONS(RemoveTag, OpenStickerUI, OpenItemUI)
};

}  // namespace vorn
