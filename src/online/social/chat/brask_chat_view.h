#pragma once

#include "vorn/ui/chat/chat_view.h"

namespace online {

/// The package's chat view as the game's screens show it: speech bubbles, the game's sticker
/// picker, and a failed send or load told by the toast.
class BraskChatView : public vorn::ChatView {
public:
    void OpenStickerUI() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnSendFailed(const vorn::VornError& error) override;
    void OnSent() override;
};

}  // namespace online
