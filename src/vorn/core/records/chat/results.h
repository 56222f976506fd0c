#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/chat/chat_ban.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/inventory/inventory_item.h"

namespace vorn {

/// What every kind of outgoing message has.
struct VornSendChatMessageRequest {
    std::string CustomData;
    std::string TaggedProfileID;  ///< The profile that the message addresses.

    RECORD_FIELDS(CustomData, TaggedProfileID)
};

/// An outgoing text.
struct VornSendTextMessageRequest : VornSendChatMessageRequest {
    std::string MessageBody;

    DERIVED_RECORD_FIELDS(VornSendChatMessageRequest, MessageBody)
};

/// An outgoing sticker.
struct VornSendStickerMessageRequest : VornSendChatMessageRequest {
    std::string StickerID;

    DERIVED_RECORD_FIELDS(VornSendChatMessageRequest, StickerID)
};

/// An inventory item offered in a message.
struct VornSendItemMessageRequest : VornSendChatMessageRequest {
    std::string InstanceID;

    DERIVED_RECORD_FIELDS(VornSendChatMessageRequest, InstanceID)
};

/// The set-up of a chat instance.
struct ChatInstanceRequest {
    std::string ChatID;
    ChatAccess Access = ChatAccess::GROUP;
    std::vector<std::string> PrivateChatMembers;  ///< The other profile, then the player.
    int LoadMessagesCount = 0;

    RECORD_FIELDS(ChatID, Access, PrivateChatMembers, LoadMessagesCount)
};

/// Answer of every call that sends a message.
struct VornSendChatMessageResult : VornBaseResult {
    ChatMessage Message;  ///< The stored message.

    DERIVED_RECORD_FIELDS(VornBaseResult, Message)
};

/// Answer of `GetMessagesFromChat`.
struct VornGetMessagesFromChatResult : VornBaseResult {
    std::string ChatID;
    std::vector<ChatMessage> Messages;

    DERIVED_RECORD_FIELDS(VornBaseResult, ChatID, Messages)
};

/// Answer of `ChangeMessageText` and `DeleteChatMessage`.
struct VornModifyMessageResult : VornBaseResult {
    ChatMessage ModifiedMessage;

    DERIVED_RECORD_FIELDS(VornBaseResult, ModifiedMessage)
};

/// Answer of `BanProfile`.
struct VornBanProfileInChatResult : VornBaseResult {
    ChatBanDetail BanDetail;

    DERIVED_RECORD_FIELDS(VornBaseResult, BanDetail)
};

/// Answer of `ClaimItemFromChat`.
struct VornClaimItemFromMessageResult : VornBaseResult {
    std::string SenderProfileID;
    VornInventoryItem GrantedItem;  ///< The item now owned by the claimer.

    DERIVED_RECORD_FIELDS(VornBaseResult, SenderProfileID, GrantedItem)
};

/// Answer of `GetStickersPack`.
struct VornGetStickersResult : VornBaseResult {
    std::vector<ChatSticker> Stickers;

    DERIVED_RECORD_FIELDS(VornBaseResult, Stickers)
};

/// Answer of `GetProfileDialogList`.
struct VornGetDialogListResult : VornBaseResult {
    std::vector<ChatDialogEntry> DialogList;

    DERIVED_RECORD_FIELDS(VornBaseResult, DialogList)
};

/// Answer of `ClearDialogBadgeWithProfile`.
struct VornClearDialogBadgeResult : VornBaseResult {
    ChatDialogEntry UpdatedDialogEntry;

    DERIVED_RECORD_FIELDS(VornBaseResult, UpdatedDialogEntry)
};

}  // namespace vorn
