#pragma once

#include "base/callback.h"
#include "engine/ui/button.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

/// A private dialog as a row of a list draws it: one of a group, of which one is chosen.
struct DialogSlotRequest {
    ChatDialogEntry DialogEntry;
    ui::ToggleGroup Group;
    base::Callback<const ChatDialogEntry&> SelectAction;
};

/// The pooled list of the player's private dialogs.
class MessageDialogScroller : public PreloadScroller<DialogSlotRequest> {
    float DeltaToPreload() const override { return 0.7f; }
};

}  // namespace vorn
