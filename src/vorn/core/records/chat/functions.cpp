/*
 * Checks that an outgoing message names its chat, its sender where one is needed, and the content
 * that its type calls for.
 */
#include "vorn/core/records/chat/functions.h"

namespace vorn {

bool FunctionSendChatMessageRequest::IsValidInput() const
{
    if (ChatID.empty()) return false;
    // A SYSTEM message comes from the backend and may have no sender.
    if (Target == ChatTarget::DEFAULT && SenderProfileID.empty()) return false;
    switch (ContentType) {
        case MessageContent::MESSAGE:
            return !MessageBody.empty();
        case MessageContent::STICKER:
            return !StickerID.empty();
        case MessageContent::ITEM:
            return !ItemInstanceID.empty();
    }
    // Reached just when ContentType holds a value outside the three cases, for example after a
    // cast from a number; such a message passes.
    return true;
}

}  // namespace vorn
