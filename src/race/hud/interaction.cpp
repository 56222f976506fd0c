/*
 * Shows speech bubbles and emojis for a few seconds, on views picked by the side they belong to. A
 * bubble gets its text and portrait first, then its view, and a delayed call hides it again. An
 * emoji goes the same way without a fill bar.
 */
#include "race/hud/interaction.h"

#include "core/decorations/emoji.h"
#include "race/hud/race_views.h"

namespace race {
namespace {

constexpr float kFillSeconds = 0.5f;
constexpr float kFillDelaySeconds = 0.5f;
constexpr float kDialogSeconds = 3;
constexpr float kEmojiSeconds = 2.5f;

}  // namespace

REGISTER_COMPONENT(AvatarInteraction);
REGISTER_COMPONENT(EmojiInteraction);
REGISTER_COMPONENT(Interaction);

void AvatarInteraction::SetData(AvatarID avatarID, std::string_view dialog)
{
    dialogText.SetText(dialog);
    avatarImage.SetSprite(ui::Sprite(base::EnumName(avatarID)));
    StartAnim();
}

void AvatarInteraction::StartAnim()
{
    const std::string_view view = isPlayer ? "PlayerInteraction" : "OpponentInteraction";
    ShowHide(view, true);
    StartRoutine(
        engine::CallAfter(kDialogSeconds, {this, [this, view] { ShowHide(view, false); }}));
}

void AvatarInteraction::ShowHide(std::string_view view, bool show)
{
    ShowCustomView(view, show);
    // Showing and hiding drive the same bar, so a tween still under way is stopped before the next
    // begins. When shown, the bar waits 0.5 s and fills over another 0.5 s; when hidden, it starts
    // to empty at once.
    filling.Kill();
    // In real time, because a hint may have stopped the game.
    filling = engine::Tween::To(fillImage, "fill", show ? 1.f : 0.f, kFillSeconds);
    filling.SetDelay(show ? kFillDelaySeconds : 0).InRealTime();
}

void EmojiInteraction::ShowEmoji(int id)
{
    const std::string_view view = isPlayer ? "EmojiPlayer" : "EmojiOpponent";
    emojiAnim->SetEmoji(id);
    ShowCustomView(view);
    StartRoutine(engine::CallAfter(kEmojiSeconds, {this, [view] { ShowCustomView(view, false); }}));
}

void Interaction::ShowAvatarInteraction(AvatarInteraction::AvatarID avatarID,
                                        const std::string& dialog)
{
    avatarInteraction->SetData(avatarID, dialog);
}

}  // namespace race
