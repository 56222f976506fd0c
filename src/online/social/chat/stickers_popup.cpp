/*
 * Runs two popups that keep a callback, show themselves, and call it from the action button before
 * they hide.
 */
#include "online/social/chat/stickers_popup.h"

#include "core/decorations/emoji.h"
#include "core/player/player_manager.h"

namespace online {

REGISTER_COMPONENT(StickersPopup);
REGISTER_COMPONENT(ChatRulesPopup);

void StickersPopup::SetData(base::Callback<const vorn::ChatSticker&> send)
{
    sendSticker = std::move(send);
    for (int i = 0; i < std::ssize(emojiList); ++i) {
        emojiList[i]->Self().SetActive(true);
        // Wired at the first opening only; each button reports its own index.
        if (!init) emojiList[i]->SetData(i, {this, &StickersPopup::OnStickerButtonHandler});
    }
    init = true;
    actionButton->MakeInteractable(false);
    Show();
}

void StickersPopup::OnStickerButtonHandler(int index)
{
    // The old pick is unmarked first, so tapping the same sticker twice leaves it marked.
    if (current >= 0) emojiList.at(current)->SetActive(false);
    emojiList.at(index)->SetActive(true);
    current = index;
    actionButton->MakeInteractable(true);
}

void StickersPopup::OnActionButtonClicked()
{
    if (current < 0) return;
    sendSticker(emojiList.at(current)->ChatSticker());
    Hide();
}

void StickersPopup::OnDisable()
{
    // Forgets the pick on closing, so the next opening starts with none.
    if (current >= 0) emojiList.at(current)->SetActive(false);
    current = -1;
}

void ChatRulesPopup::SetData(base::Callback<> onAccept)
{
    OnAccept = std::move(onAccept);
    Show();
}

void ChatRulesPopup::OnActionButtonClicked()
{
    // Runs before the save, so what the callback changes in the profile is saved too.
    OnAccept();
    core::Player().Save({"Profile"});
    Hide();
}

}  // namespace online
