#pragma once

#include <vector>

#include "core/buttons/brask_button.h"
#include "engine/ui/image.h"
#include "vorn/core/records/chat/chat_message.h"

namespace core {

/// Plays an emoji as a loop of pictures.
class EmojiAnim : public engine::Component {
public:
    /// An id without an emoji, as another player might send, shows nothing.
    void SetEmoji(int id);

private:
    void OnEnable() override;
    engine::Routine PlayFrames();

    ui::Image imageFaceEmoji;
    std::vector<ui::Sprite> emojiSprites;
    engine::RoutineHandle loop;

    SCENE_FIELDS(imageFaceEmoji, emojiSprites)
};

/// One cell of the chat's sticker picker.
class EmojiHolder : public engine::Component {
public:
    void SetData(int newIndex, base::Callback<int> onClick);
    /// Marks the cell as selected or not.
    void SetActive(bool active) { selectedObj.SetActive(active); }
    vorn::ChatSticker ChatSticker() const { return {std::to_string(emojiId)}; }

private:
    void OnEnable() override;
    void OnEmojiButtonClicked() { OnClick(index); }

    engine::Ref<BraskButton> emojiButton;
    engine::Object selectedObj;
    int emojiId = 0;
    int index = 0;
    base::Callback<int> OnClick;

    SCENE_FIELDS(emojiButton, selectedObj, emojiId)
};

}  // namespace core
