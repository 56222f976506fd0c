/*
 * Adds the game's sounds, toasts and sticker picker to the base chat view. The set-up methods run
 * the base version first and then add to it, while the send handlers only report a result.
 */
#include "online/social/chat/brask_chat_view.h"

#include "core/audio/audio_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "online/model/views.h"
#include "online/social/chat/stickers_popup.h"
#include "online/social/load_failure.h"
#include "services/localization/localization.h"
#include "vorn/core/records/common/error.h"

namespace online {

REGISTER_COMPONENT(BraskChatView);

void BraskChatView::OnCreate()
{
    vorn::ChatView::OnCreate();
    SetLoadErrorAction(&ShowLoadFailure);
}

void BraskChatView::OnEnable()
{
    vorn::ChatView::OnEnable();
    // Looked up at each enabling, so the hint follows the language then in use.
    MessageInput().Set("placeholder", services::Localize("Enter message..."));
}

void BraskChatView::OnSent()
{
    core::AudioManager::Required().PlaySFX(core::SFXType::ClickNormal);
}

void BraskChatView::OnSendFailed(const vorn::VornError& error)
{
    core::AudioManager::Required().PlaySFX(core::SFXType::Error);
    core::ShowToast(error.Message);
}

void BraskChatView::OpenStickerUI()
{
    // Opening the picker sends nothing; SendSticker runs once the popup hands back a sticker.
    core::Views()
        .GetView<StickersPopup>(online::views::StickersPopup)
        ->SetData({this, &BraskChatView::SendSticker});
}

}  // namespace online
