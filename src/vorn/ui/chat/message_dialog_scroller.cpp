/*
 * Keeps the rows of the dialog list in step with the chat module's read marks and with the open
 * dialog, finding a row by its player's profile ID.
 */
#include "vorn/ui/chat/message_dialog_scroller.h"

#include "vorn/core/vorn_module.h"
#include "vorn/modules/chat/chat_module.h"

namespace vorn {

REGISTER_COMPONENT(MessageDialogScroller);

void MessageDialogScroller::OnCreate()
{
    VornModule::Get<VornChatModule>().OnUnreadMessageClear.Add(
        {this, [this](const ChatDialogEntry& entry) {
             Update(entry.InterlocutorProfile.ProfileID,
                    [&](DialogSlotRequest& row) { row.DialogEntry = entry; });
         }});
}

void MessageDialogScroller::Choose(const std::string& profileID)
{
    // Runs before `chosen` is overwritten, as the old ID is needed to find the row to clear.
    Update(chosen, [](DialogSlotRequest& row) { row.Selected = false; });
    chosen = profileID;
    Update(chosen, [](DialogSlotRequest& row) { row.Selected = true; });
}

}  // namespace vorn
