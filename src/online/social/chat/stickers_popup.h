#pragma once

#include <vector>

#include "core/popups/base_brask_popup.h"
#include "vorn/core/records/chat/chat_message.h"

namespace core {
class EmojiHolder;
}

namespace online {

/// The chat's stickers: pick one, then send it.
class StickersPopup : public core::BaseBraskPopup {
public:
    /// Shows the popup; `sendSticker` gets the sticker that is sent.
    void SetData(base::Callback<const vorn::ChatSticker&> sendSticker);

private:
    void OnDisable() override;
    void OnActionButtonClicked() override;
    void OnStickerButtonHandler(int index);

    std::vector<engine::Ref<core::EmojiHolder>> emojiList;
    bool init = false;
    int current = -1;  ///< The pick; none when negative.
    base::Callback<const vorn::ChatSticker&> sendSticker;

    SCENE_FIELDS(emojiList)
};

/// The rules of the social area, which a player accepts before the first visit.
class ChatRulesPopup : public core::BaseBraskPopup {
public:
    void SetData(base::Callback<> onAccept);

private:
    void OnActionButtonClicked() override;

    base::Callback<> OnAccept;
};

}  // namespace online
