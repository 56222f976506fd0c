/*
 * Describes the chat calls to the backend: records for what is sent and returned, and constants
 * that tie each pair to a function name. One send request serves texts, stickers and items, with
 * its content type telling which field holds the payload. Editing and deleting answer with the
 * affected message, and claiming an item answers with the item and both of its owners. Calls that
 * need no more than the common data take the base request as it is. A tuple at the end gathers the
 * constants for code that handles them as a set.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "base/record.h"
#include "services/backend/wire/catalog.h"
#include "vorn/core/records/chat/chat_ban.h"
#include "vorn/core/records/chat/chat_message.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"

namespace vorn {

/// A message to store. The server takes the sender from the session.
struct FunctionSendChatMessageRequest : FunctionBaseRequest {
    std::string ChatID;
    // IsValidInput requires this for a DEFAULT target, although the server does not rely on it to
    // identify the sender.
    std::string SenderProfileID;
    std::string ReceiverProfileID;      ///< The profile that the message addresses.
    std::string InterlocutorProfileID;  ///< The other side of a private chat.
    // Selects the required payload: MESSAGE needs MessageBody, STICKER needs StickerID and ITEM
    // needs ItemInstanceID. The other two may stay empty.
    MessageContent ContentType = MessageContent::MESSAGE;
    // With this default a fresh request fails IsValidInput until a sender is set.
    ChatTarget Target = ChatTarget::DEFAULT;
    ChatAccess Visibility = ChatAccess::GROUP;
    std::string CustomData;
    std::string MessageBody;
    std::string ItemInstanceID;
    std::string StickerID;

    // Tests for presence and nothing more: it does not look at the length of the text, at whether
    // the ids exist, or at InterlocutorProfileID for a private chat. It changes nothing, so it can
    // be called at any point before sending.
    bool IsValidInput() const;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ChatID, SenderProfileID, ReceiverProfileID,
                          InterlocutorProfileID, ContentType, Target, Visibility, CustomData,
                          MessageBody, ItemInstanceID, StickerID)
};

/// Parameter of "GetMessagesFromChat".
struct GetChatMessagesRequest : FunctionBaseRequest {
    std::string ChatID;
    // Starts at 0, so the caller has to set how many messages it wants.
    int Count = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ChatID, Count)
};

/// Parameter of "DeleteChatMessage" and "ClaimItemFormMessage".
struct FunctionChatMessageRequest : FunctionBaseRequest {
    // Both ids travel together, here and in the modify request: the message is addressed within
    // its chat.
    std::string ChatID;
    std::string MessageID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ChatID, MessageID)
};

/// Parameter of "ModifyChatMessage".
struct FunctionModifyChatMessageRequest : FunctionBaseRequest {
    std::string MessageID;
    std::string ChatID;
    std::string TextToEdit;  ///< The new text.

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, MessageID, ChatID, TextToEdit)
};

/// Parameter of "BanProfileInChat".
struct ChatBanRequest : FunctionBaseRequest {
    std::string ProfileIDForBan;
    std::string ChatID;
    std::string Reason;
    // Whole hours, whereas automatic bans are configured in seconds. The default automatic ban of
    // 1800 seconds is half an hour and cannot be expressed here.
    int BanHours = 0;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ProfileIDForBan, ChatID, Reason, BanHours)
};

/// An item moved between owners.
struct TransferItemResult {
    services::ItemInstance Item;  ///< As the receiver now holds it.
    // Together with ReceiverID this records the direction of the transfer, which Item alone need
    // not show.
    std::string OwnerID;          ///< The previous owner.
    std::string ReceiverID;

    RECORD_FIELDS(Item, OwnerID, ReceiverID)
};

/// Reply of "SendMessageToChat".
struct FunctionSendChatMessageResult {
    ChatMessage Message;

    RECORD_FIELDS(Message)
};

/// Reply of "GetMessagesFromChat".
struct FunctionChatMessagesResult {
    std::vector<ChatMessage> Messages;

    RECORD_FIELDS(Messages)
};

/// Reply of "ModifyChatMessage" and "DeleteChatMessage".
struct FunctionModifyChatMessageResult {
    // A deletion also returns a message rather than an empty reply. Its State field can tell the
    // two outcomes apart, as MODIFIED or DELETED.
    ChatMessage ModifiedMessage;

    RECORD_FIELDS(ModifiedMessage)
};

/// Reply of "GetChatStickersPack".
struct FunctionGetStickersPackResult {
    std::vector<ChatSticker> Stickers;

    RECORD_FIELDS(Stickers)
};

/// Reply of "GetDialogList".
struct FunctionGetDialogListResult {
    std::vector<ChatDialogEntry> DialogList;

    RECORD_FIELDS(DialogList)
};

namespace AzureFunctions {

// The first type argument is the request and the second the reply. Both are part of the constant's
// type, so a call with the wrong record can be caught when compiling.
inline constexpr CloudFunction<GetChatMessagesRequest, FunctionChatMessagesResult>
    GetMessagesFromChatMethod{"GetMessagesFromChat"};
inline constexpr CloudFunction<FunctionSendChatMessageRequest, FunctionSendChatMessageResult>
    SendMessageToChatMethod{"SendMessageToChat"};
inline constexpr CloudFunction<FunctionModifyChatMessageRequest, FunctionModifyChatMessageResult>
    ModifyChatMessageMethod{"ModifyChatMessage"};
// Takes the same request as ClaimItemFormMessageMethod; the reply type differs, since claiming
// yields an item and not a message.
inline constexpr CloudFunction<FunctionChatMessageRequest, FunctionModifyChatMessageResult>
    DeleteChatMessageMethod{"DeleteChatMessage"};
// Replies with the ban record itself, without a wrapper. The request gives a length in hours,
// while the reply holds the end as a point in time, BannedUntil.
inline constexpr CloudFunction<ChatBanRequest, ChatBanDetail> BanProfileInChatMethod{
    "BanProfileInChat"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionGetStickersPackResult>
    GetChatStickersPackMethod{"GetChatStickersPack"};
inline constexpr CloudFunction<FunctionChatMessageRequest, TransferItemResult>
    ClaimItemFormMessageMethod{"ClaimItemFormMessage"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionGetDialogListResult>
    GetDialogListMethod{"GetDialogList"};
inline constexpr CloudFunction<FunctionBaseRequest, FunctionBadgeResult> GetDialogBadgeMethod{
    "GetDialogDialogBadge"};
// Returns the dialog's entry, so the caller can update that one row without loading the list
// again.
inline constexpr CloudFunction<FunctionIDRequest, ChatDialogEntry> ClearDialogBadgeMethod{
    "ClearDialogBadge"};

// Kept by hand: a new constant has to be added here as well, or code that goes through the tuple
// does not see it.
inline constexpr std::tuple kChatFunctions{GetMessagesFromChatMethod,  SendMessageToChatMethod,
                                           ModifyChatMessageMethod,    DeleteChatMessageMethod,
                                           BanProfileInChatMethod,     GetChatStickersPackMethod,
                                           ClaimItemFormMessageMethod, GetDialogListMethod,
                                           GetDialogBadgeMethod,       ClearDialogBadgeMethod};

}  // namespace AzureFunctions

}  // namespace vorn
