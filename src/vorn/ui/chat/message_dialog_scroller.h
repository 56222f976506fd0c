#pragma once

#include <string>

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
    bool Selected = false;  ///< The dialog that is open beside the list.
};

inline const std::string& DialogPartnerID(const DialogSlotRequest& row)
{
    return row.DialogEntry.InterlocutorProfile.ProfileID;
}

/// The pooled list of the player's private dialogs, one for each other player. It follows the
/// chat module's read marks, so a dialog's count stays as read wherever its row is drawn next.
class MessageDialogScroller : public PreloadScroller<DialogSlotRequest, &DialogPartnerID> {
public:
    /// Marks the dialog with this player as the open one, and no other.
    void Choose(const std::string& profileID);

private:
    void OnCreate() override;
    float DeltaToPreload() const override { return 0.7f; }

    std::string chosen;
};

}  // namespace vorn
