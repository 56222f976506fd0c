#pragma once

#include "base/callback.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/ui/chat/chat_messages.h"

namespace core {
class EmojiAnim;
}

namespace vorn {
class AvatarDrawer;
}  // namespace vorn

namespace online {

/// One message of a chat as a speech bubble beside its sender's avatar, with the game's animated
/// stickers. A tap on the sender's name tags them in the next message; a long press opens what may
/// be done to the message.
class BraskBubbleChatMessage : public vorn::ChatMessageRow {
public:
    void Display(const vorn::ChatMessage& message) override;

private:
    void DrawSystem();
    void DrawDefault();

    ui::Text bodyText;
    ui::Text nickNameText;
    ui::Text dateText;
    ui::Image bubbleImage;
    engine::Ref<vorn::AvatarDrawer> avatar;
    engine::Object slot;  ///< Holds the sticker.
    engine::Ref<core::EmojiAnim> sticker;

    SCENE_FIELDS(bodyText, nickNameText, dateText, bubbleImage, avatar, slot, sticker)
    OPTIONAL_SCENE_FIELDS(longClick)
    SCENE_OPERATIONS(ClickNickName)
};

}  // namespace online
