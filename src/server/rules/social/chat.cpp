/*
 * Serves the chats of clans, of pairs of players and those open to anyone, with their messages,
 * offered items, bans and dialogs. An operation on a chat first goes through EnterChat, which
 * tells from the id what kind of chat it is and refuses callers who may not take part;
 * RequireMessage then ties a message to that chat. Send and Modify also look for a ban and pass
 * text through Moderate, which may itself ban the writer. Dialogs are kept for each player beside
 * the messages, with a count of what is unread.
 */
#include <algorithm>

#include "base/text.h"
#include "server/rules/accounts/throttle.h"
#include "server/rules/call.h"
#include "server/rules/clans/membership.h"
#include "server/rules/common/ids.h"
#include "server/rules/common/player_text.h"
#include "server/rules/economy/items.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/store/bans.h"
#include "server/store/messages.h"
#include "vorn/core/records/chat/functions.h"
#include "vorn/core/records/json/json_plugin.h"

namespace server {
namespace {

using vorn::ChatAccess;
using vorn::ChatMessage;
using vorn::MessageContent;
using vorn::MessageState;

constexpr std::size_t kMaxChatIDBytes = 64;
constexpr std::size_t kMaxCustomDataBytes = 1000;
// Counted in characters, unlike the two limits above, which are in bytes.
constexpr int kMaxReasonLength = 200;
constexpr int kMaxBanHours = 10 * 365 * 24;
constexpr int kMaxDialogs = 200;

/// A chat that the caller may read and write.
struct Chat {
    std::string id;
    ChatAccess access = ChatAccess::GROUP;
    std::optional<std::string> audienceID;  ///< The clan, or the other player of a private chat.
};

/// The id alone decides what kind of chat it is, and so who may take part.
Chat EnterChat(const Call& call, const std::string& chatID)
{
    RequireValid(!chatID.empty() && chatID.size() <= kMaxChatIDBytes, "There is no such chat");
    if (IsClanID(chatID)) return {chatID, ChatAccess::GROUP, RequireMember(call, chatID).clanID};
    const auto members = PrivateChatMembers(chatID);
    // An id that is neither a clan's nor a pair's names an open chat: any caller may enter, and it
    // has no audience.
    if (!members) return {chatID};

    const auto& [first, second] = *members;
    Require(first == call.caller.id || second == call.caller.id, ErrorCode::NOT_ENOUGH_RIGHTS);
    // The two ids must stand in rising order, so that a pair has just one chat. For players a and
    // b, the chat that names a first is accepted and the one that names b first is refused, as is
    // a chat with oneself.
    Require(first < second, ErrorCode::DIALOG_NOT_FOUND);
    return {chatID, ChatAccess::PRIVATE, first == call.caller.id ? second : first};
}

std::int64_t NumberOf(const std::string& messageID)
{
    // Text that is not a number becomes 0 instead of ending the call here.
    return base::ParseNumber<std::int64_t>(messageID).value_or(0);
}

ChatMessage RequireMessage(const Call& call, const std::string& chatID,
                           const std::string& messageID)
{
    const auto message = store::FindMessage(call.sql, NumberOf(messageID));
    // EnterChat has checked the caller for this chat only, so the message must belong to it.
    // Otherwise a message's number would be enough to reach it from another chat.
    RequireValid(message && message->ChatID == chatID, "This message no longer exists");
    return *message;
}

bool IsByCaller(const Call& call, const ChatMessage& message)
{
    // Sender has to be tested first, since it can be missing; Ban, for one, posts its announcement
    // without setting a sender.
    return message.Sender && message.Sender->ProfileID == call.caller.id;
}

void RequireNotBanned(const Call& call, const std::string& chatID)
{
    const auto bans = store::ActiveChatBans(call.sql, call.caller.id, call.now);
    if (const auto* ban = vorn::FindBy(bans, &vorn::ChatBanDetail::ChatID, chatID)) {
        throw Refusal{ErrorCode::CHAT_BAN,
                      fmt::format("You are banned from this chat until {} UTC: {}",
                                  ban->BannedUntil.Format("yyyy-MM-dd HH:mm"), ban->Reason)};
    }
}

void Ban(const Call& call, const std::string& accountID, const vorn::ChatBanDetail& ban,
         const std::string& announcement)
{
    store::SaveChatBan(call.sql, accountID, ban);
    // The ban is stored first and holds even when no announcement follows. Private chats get none.
    if (!call.title.chat.BanNotification || PrivateChatMembers(ban.ChatID)) return;
    const auto clanID =
        store::FindClan(call.sql, ban.ChatID) ? std::optional(ban.ChatID) : std::nullopt;
    store::AddMessage(
        call.sql, {.chatID = ban.ChatID, .audienceID = clanID, .content = announcement}, call.now);
}

/// The text as others will see it. A bad word may also ban its writer.
std::string Moderate(const Call& call, const std::string& chatID, std::string_view text)
{
    const vorn::ChatConfigData& config = call.title.chat;
    // Trimming serves only to refuse blank text; spaces at the ends still count towards the limit,
    // which is in characters and not bytes.
    RequireValid(
        !base::Trim(text).empty() && base::CharacterCount(text) <= config.GetMaxCharCount(),
        fmt::format("A message has 1 to {} characters", config.GetMaxCharCount()));
    std::string censored = CheckedText(config, text);
    // Any difference means that something was censored. The censored text still goes out, since
    // Send and Modify look for bans before they come here; the new ban holds from the next message
    // on.
    if (config.AutoBan && censored != text) {
        const int seconds = config.GetAutoBanDuration();
        const std::string reason = config.GetAutoBanReason();
        Ban(call, call.caller.id, {chatID, call.now + std::chrono::seconds(seconds), "", reason},
            fmt::format(vorn::ChatConfigData::SystemBanNotificationTemplate,
                        call.caller.displayName, seconds, reason));
    }
    return censored;
}

/// An item stays with its sender, unusable, until it is claimed or the message goes.
std::int64_t Post(const Call& call, store::NewMessage message,
                  const vorn::FunctionSendChatMessageRequest& request)
{
    std::optional<store::Item> offered;
    if (request.ContentType == MessageContent::ITEM) {
        offered = RequireTradableItem(call, call.caller.id, request.ItemInstanceID);
        // The content is a copy of the item's data at this moment. ClaimItem does not read it but
        // looks for the item offered in the message.
        message.content = vorn::JsonPlugin::ToJson(ToInstance(call, *offered));
    } else if (request.ContentType == MessageContent::STICKER) {
        Require(call.title.chat.StickerExist(request.StickerID), ErrorCode::STICKER_NOT_FOUND);
        message.content = vorn::JsonPlugin::ToJson(vorn::ChatSticker{request.StickerID});
    } else {
        RequireValid(request.ContentType == MessageContent::MESSAGE,
                     "That kind of message is unknown");
        message.content = Moderate(call, message.chatID, request.MessageBody);
    }

    const std::int64_t id = store::AddMessage(call.sql, message, call.now);
    if (offered) {
        // The item can be tied to the message only now, because the message gets its id when it is
        // added. Delete and ClaimItem find the item by this id.
        offered->offeredIn = id;
        store::SaveItem(call.sql, *offered);
    }
    return id;
}

/// A person types a few messages a minute; more is a script.
void SpendMessage(const Call& call)
{
    const Throttle rate{"chat sender", call.title.chatLimits.messagesPerMinute,
                        std::chrono::minutes(1),
                        "You are sending messages too fast. Please wait a moment"};
    // Counted by caller and not by chat, so writing in several chats draws on the same allowance.
    SpendTry(call, rate, call.caller.id);
}

vorn::FunctionSendChatMessageResult Send(const Call& call,
                                         const vorn::FunctionSendChatMessageRequest& request)
{
    RequireSelf(call, request.SenderProfileID);
    Require(request.Target == vorn::ChatTarget::DEFAULT, ErrorCode::NOT_ENOUGH_RIGHTS);
    const Chat chat = EnterChat(call, request.ChatID);
    const bool isPrivate = chat.access == ChatAccess::PRIVATE;
    // A mismatch is refused in this direction only. A private chat sent with another visibility is
    // accepted, and the message is stored with the access that the chat's id decided.
    Require(isPrivate || request.Visibility != ChatAccess::PRIVATE, ErrorCode::DIALOG_NOT_FOUND);
    // The chat's id comes from the request and may name a player who does not exist.
    if (isPrivate) RequireAccount(call, *chat.audienceID);
    RequireNotBanned(call, chat.id);
    RequireValid(request.CustomData.size() <= kMaxCustomDataBytes,
                 "The message carries too much data");
    // Comes after the checks above, so that a message they refuse uses up none of the allowance.
    SpendMessage(call);

    store::NewMessage message{.chatID = chat.id,
                              .visibility = chat.access,
                              .senderID = call.caller.id,
                              .audienceID = chat.audienceID,
                              .contentType = request.ContentType,
                              .customData = request.CustomData};
    // A tag for an unknown account is dropped, and the message still goes out.
    if (store::FindAccount(call.sql, request.ReceiverProfileID))
        message.taggedID = request.ReceiverProfileID;
    const std::int64_t id = Post(call, std::move(message), request);
    if (isPrivate) {
        // Each side has a dialog entry of its own, and the message counts as unread only for the
        // receiver.
        store::TouchDialog(call.sql, call.caller.id, *chat.audienceID, id, 0);
        store::TouchDialog(call.sql, *chat.audienceID, call.caller.id, id, 1);
    }
    return {*store::FindMessage(call.sql, id)};
}

vorn::FunctionChatMessagesResult GetMessages(const Call& call,
                                             const vorn::GetChatMessagesRequest& request)
{
    // A negative count becomes 0, and a large one is cut to the longest history.
    const int count = std::clamp(request.Count, 0, vorn::ChatConfigData::MAX_HISTORY_LENGTH);
    return {store::LatestMessages(call.sql, EnterChat(call, request.ChatID).id, count)};
}

vorn::FunctionModifyChatMessageResult Modify(const Call& call,
                                             const vorn::FunctionModifyChatMessageRequest& request)
{
    ChatMessage message =
        RequireMessage(call, EnterChat(call, request.ChatID).id, request.MessageID);
    // Moderators may delete the messages of others but not edit them.
    Require(IsByCaller(call, message), ErrorCode::NOT_ENOUGH_RIGHTS);
    RequireValid(
        message.ContentType == MessageContent::MESSAGE && message.State != MessageState::DELETED,
        "This message cannot be edited");
    // A ban covers edits as well as new messages, while Delete does not look for one.
    RequireNotBanned(call, message.ChatID);
    message.ContentRawData = Moderate(call, message.ChatID, request.TextToEdit);
    message.State = MessageState::MODIFIED;
    store::ChangeMessage(call.sql, NumberOf(message.MessageID), message.State,
                         message.ContentRawData, message.CustomData);
    return {message};
}

/// The message keeps its place but loses what it said; an unclaimed item is its sender's again.
vorn::FunctionModifyChatMessageResult Delete(const Call& call,
                                             const vorn::FunctionChatMessageRequest& request)
{
    const ChatMessage message =
        RequireMessage(call, EnterChat(call, request.ChatID).id, request.MessageID);
    // A moderator has also had to pass EnterChat, so being one does not by itself open a clan's or
    // a pair's chat.
    Require(IsByCaller(call, message) || call.caller.isModerator, ErrorCode::NOT_ENOUGH_RIGHTS);
    const std::int64_t id = NumberOf(message.MessageID);
    // An item that has been claimed is no longer found here and stays with its new owner.
    if (const auto item = store::FindItemOfferedIn(call.sql, id, call.now))
        PlaceItem(call, *item, item->ownerID);
    store::ChangeMessage(call.sql, id, MessageState::DELETED, "", "");
    return {*store::FindMessage(call.sql, id)};
}

vorn::TransferItemResult ClaimItem(const Call& call,
                                   const vorn::FunctionChatMessageRequest& request)
{
    const ChatMessage message =
        RequireMessage(call, EnterChat(call, request.ChatID).id, request.MessageID);
    // Whoever may enter the chat can claim the item, and the first to do so gets it; later calls
    // end in this refusal.
    const store::Item item =
        Found(store::FindItemOfferedIn(call.sql, NumberOf(message.MessageID), call.now),
              ErrorCode::ITEM_NOT_AVAILABLE, "This item has already been taken");
    // `item` was read before the move and is not changed by it, so its ownerID still names the
    // giver.
    return {ToInstance(call, PlaceItem(call, item, call.caller.id)), item.ownerID, call.caller.id};
}

vorn::ChatBanDetail BanByModerator(const Call& call, const vorn::ChatBanRequest& request)
{
    Require(call.caller.isModerator, ErrorCode::NOT_ENOUGH_RIGHTS);
    RequireValid(request.BanHours > 0, "A ban lasts an hour at least");
    const store::Account banned = RequireAccount(call, request.ProfileIDForBan);
    // A longer ban is cut and not refused: 100,000 hours become 87,600.
    const int hours = std::min(request.BanHours, kMaxBanHours);
    const vorn::ChatBanDetail ban{
        EnterChat(call, request.ChatID).id, call.now + std::chrono::hours(hours), call.caller.id,
        std::string(base::FirstCharacters(request.Reason, kMaxReasonLength))};
    // The pattern is title data, so fmt can check it only at run time. Its arguments are, in
    // order, the moderator's name, the banned player's name, the hours and the reason; a pattern
    // that does not fit them makes fmt throw.
    const std::string pattern = call.title.chat.GetBanNotificationTemplate();
    Ban(call, banned.id, ban,
        fmt::format(fmt::runtime(pattern), call.caller.displayName, banned.displayName, hours,
                    ban.Reason));
    return ban;
}

vorn::FunctionGetStickersPackResult GetStickers(const Call& call, const vorn::FunctionBaseRequest&)
{
    return {call.title.chat.Stickers};
}

vorn::ChatDialogEntry DescribeDialog(const Call& call, const store::Dialog& dialog)
{
    const store::Account other = RequireAccount(call, dialog.otherID);
    vorn::ChatDialogEntry entry{
        .InterlocutorProfile = {other.id, other.displayName,
                                vorn::AvatarInfo{other.avatarURL, other.avatarID}},
        .BadgeCount = dialog.unread};
    auto latest = store::LatestMessages(call.sql, PrivateChatID(call.caller.id, other.id), 1);
    if (!latest.empty()) entry.LastMessage = std::move(latest.front());
    return entry;
}

vorn::FunctionGetDialogListResult GetDialogs(const Call& call, const vorn::FunctionBaseRequest&)
{
    vorn::FunctionGetDialogListResult result;
    for (const store::Dialog& dialog : store::DialogsOf(call.sql, call.caller.id, kMaxDialogs)) {
        // Each entry looks up an account and a last message, so kMaxDialogs limits the number of
        // queries as well as the length of the list.
        result.DialogList.push_back(DescribeDialog(call, dialog));
    }
    return result;
}

vorn::FunctionBadgeResult GetDialogBadge(const Call& call, const vorn::FunctionBaseRequest&)
{
    return {store::CountUnread(call.sql, call.caller.id)};
}

/// Succeeds for a dialog in which nothing has been said yet.
vorn::ChatDialogEntry ClearDialogBadge(const Call& call, const vorn::FunctionIDRequest& request)
{
    store::ClearUnread(call.sql, call.caller.id, request.ID);
    // The ID is the other player's and not the chat's. The dialog is built from it alone, without
    // reading a stored one, which is why this works before the first message.
    return DescribeDialog(call, {request.ID});
}

}  // namespace

void AddChatOperations(Operations& operations)
{
    operations.Reads(functions::GetMessagesFromChatMethod, GetMessages);
    operations.Writes(functions::SendMessageToChatMethod, Send);
    operations.Writes(functions::ModifyChatMessageMethod, Modify);
    operations.Writes(functions::DeleteChatMessageMethod, Delete);
    operations.Writes(functions::ClaimItemFormMessageMethod, ClaimItem);
    operations.Writes(functions::BanProfileInChatMethod, BanByModerator);
    operations.Reads(functions::GetChatStickersPackMethod, GetStickers);
    operations.Reads(functions::GetDialogListMethod, GetDialogs);
    operations.Reads(functions::GetDialogBadgeMethod, GetDialogBadge);
    operations.Writes(functions::ClearDialogBadgeMethod, ClearDialogBadge);
}

}  // namespace server
