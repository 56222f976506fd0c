#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/ui/chat/chat_view.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

class AvatarDrawer;
class ChatScroller;
class LongClickTrigger;

/// What both styles of message row share: the message, the sender's name that tags them, and the
/// picture of a sticker or item, whose item a tap claims. An answer about a message (an edit, a
/// claim) goes to the list's message, not to whichever message the row shows when it comes.
class ChatMessageRow : public IScrollableItem<ChatMessage>, public ITagAction {
public:
    void ClickNickName();
    void OnClickSlot();
    /// What may be done to the message; an edit or a delete is drawn at once.
    void ShowMessagePopup();
    const ChatMessage& Shown() const { return Message; }
    /// Whether a claim of the shown message's item is under way.
    bool IsSlotRequest() const;

protected:
    void OnBound() override;
    /// Shows the slot for stickers and items, with the picture of what the message holds; a
    /// deleted message holds none.
    void DrawSlot(const ui::Image& slot) const;
    bool IsOwn(const std::string& profileID) const;
    engine::Ref<ChatScroller> List() const;

    ChatMessage Message;
    engine::Ref<LongClickTrigger> longClick;
};

/// A message on one rich-text line: the sender's name, the time when the look asks for it, whom it
/// addresses, and the text or the picture.
class SimpleChatMessage : public ChatMessageRow {
public:
    void Display(const ChatMessage& message) override;

private:
    void DrawDefault();
    void DrawSystem();
    /// Shows the head alone, so that the tappable area covers only the name.
    void FitClickableArea(const std::string& head) const;

    ui::Text body;
    engine::Object clickableArea;
    ui::Image slotDrawer;

    SCENE_FIELDS(body)
    OPTIONAL_SCENE_FIELDS(clickableArea, slotDrawer, longClick)
    SCENE_OPERATIONS(ClickNickName, OnClickSlot)
};

/// A message in a speech bubble beside the sender's avatar; the player's own are tinted.
class BubbleChatMessage : public ChatMessageRow {
public:
    void Display(const ChatMessage& message) override;

private:
    void OnBound() override;
    void DrawDefault();
    void DrawSystem();

    ui::Text body;
    base::Color bodyColor;  ///< The template's, which system messages change.
    ui::Text nickname;
    ui::Text date;
    ui::Image bubble;
    engine::Ref<AvatarDrawer> avatar;
    ui::Image slotDrawer;

    SCENE_FIELDS(body, nickname, date, bubble, avatar, slotDrawer)
    OPTIONAL_SCENE_FIELDS(longClick)
    SCENE_OPERATIONS(ClickNickName, OnClickSlot)
};

}  // namespace vorn
