#pragma once

#include "base/callback.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace core {
class EmojiAnim;
}

namespace vorn {
class AvatarDrawer;
class LongClickTrigger;
}  // namespace vorn

namespace online {

/// One message of a chat as a speech bubble beside its sender's avatar. A tap on the sender's name
/// tags them in the next message.
class BraskBubbleChatMessage : public vorn::IScrollableItem<vorn::ChatMessage> {
public:
    void Display(const vorn::ChatMessage& message) override;
    void ClickNickName();
    /// The message's actions: the sender's card, and edit or delete for the sender.
    void ShowMessagePopup();

    base::Callback<const vorn::ChatMember&> TagAction;

private:
    void OnBound() override;
    void DrawSystem();
    void DrawDefault();

    ui::Text bodyText;
    ui::Text nickNameText;
    ui::Text dateText;
    ui::Image bubbleImage;
    engine::Ref<vorn::AvatarDrawer> avatar;
    engine::Object slot;  ///< Holds the sticker.
    engine::Ref<core::EmojiAnim> sticker;
    engine::Ref<vorn::LongClickTrigger> longClick;
    vorn::ChatMessage Message;

    SCENE_FIELDS(bodyText, nickNameText, dateText, bubbleImage, avatar, slot, sticker)
    OPTIONAL_SCENE_FIELDS(longClick)
    SCENE_OPERATIONS(ClickNickName)
};

}  // namespace online
