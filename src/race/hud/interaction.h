#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {
class EmojiAnim;
}

namespace race {

/// A speech bubble with a portrait and a bar that fills as it appears. It shows and hides views of
/// the category "Custom".
class AvatarInteraction : public engine::Component {
public:
    /// Each is also the path of its portrait.
    NESTED_ENUM(AvatarID, CarDealer, Vez, Mecanic1, Mecanic2, Mecanic3, Mecanic4);

    /// Says one line on its side of the screen, for a few seconds.
    void SetData(AvatarID avatarID, std::string_view dialog);

    /// These two act on the view of the bubble's `viewName`.
    void ShowForHint() { ShowHide(viewName, true); }
    void HideForHint() { ShowHide(viewName, false); }

    /// These two act on the view that is named by the number.
    void ShowForVideo(int index) { ShowHide(std::to_string(index), true); }
    void HideForVideo(int index) { ShowHide(std::to_string(index), false); }

private:
    void ShowHide(std::string_view view, bool show);
    void StartAnim();

    ui::Text dialogText;
    ui::Image avatarImage;
    ui::Image fillImage;
    bool isPlayer = false;
    std::string viewName;  ///< "HintGas", "HintGear", "BuyCar" or "BoughtCar".
    engine::Tween filling;

    SCENE_FIELDS(dialogText, avatarImage, fillImage, isPlayer, viewName)
};

/// Shows an emoji over one side of the screen for a moment.
class EmojiInteraction : public engine::Component {
public:
    void ShowEmoji(int id);

private:
    engine::Ref<core::EmojiAnim> emojiAnim;
    bool isPlayer = false;

    SCENE_FIELDS(emojiAnim, isPlayer)
    SCENE_OPERATIONS(ShowEmoji)
};

/// The two bubbles of one racer.
class Interaction : public engine::Component {
public:
    void ShowAvatarInteraction(AvatarInteraction::AvatarID avatarID, const std::string& dialog);

    engine::Ref<AvatarInteraction> avatarInteraction;
    engine::Ref<EmojiInteraction> emojiInteraction;

    SCENE_FIELDS(avatarInteraction, emojiInteraction)
    SCENE_OPERATIONS(ShowAvatarInteraction)
};

}  // namespace race
