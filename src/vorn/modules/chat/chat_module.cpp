#include "vorn/modules/chat/chat_module.h"

#include "vorn/core/inventory_conversion.h"
#include "vorn/core/records/common/constants.h"
#include "vorn/modules/chat/chat_instance.h"
#include "vorn/modules/chat/fab_chat.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {
namespace {

FunctionSendChatMessageRequest Outgoing(const VornSendTextMessageRequest& request)
{
    return {.ReceiverProfileID = request.TaggedProfileID,
            .ContentType = MessageContent::MESSAGE,
            .CustomData = request.CustomData,
            .MessageBody = request.MessageBody};
}

FunctionSendChatMessageRequest Outgoing(const VornSendStickerMessageRequest& request)
{
    return {.ReceiverProfileID = request.TaggedProfileID,
            .ContentType = MessageContent::STICKER,
            .CustomData = request.CustomData,
            .StickerID = request.StickerID};
}

FunctionSendChatMessageRequest Outgoing(const VornSendItemMessageRequest& request)
{
    return {.ReceiverProfileID = request.TaggedProfileID,
            .ContentType = MessageContent::ITEM,
            .CustomData = request.CustomData,
            .ItemInstanceID = request.InstanceID};
}

Completion<FunctionModifyChatMessageResult> ReportModified(Completion<VornModifyMessageResult> done)
{
    return [done](const FunctionModifyChatMessageResult& reply) {
        Succeed(done, {.ModifiedMessage = reply.ModifiedMessage});
    };
}

}  // namespace

void VornChatModule::Init()
{
    profile = &Get<VornProfileModule>();
    fabChat = &FabExecuter::Get<FabChat>();
}

void VornChatModule::ParseChatData(const std::optional<vorn::ProfileChatData>& chatData)
{
    profileChatData = chatData;
}

IRoutineRunner& VornChatModule::RoutineRunner()
{
    return VornModule::RoutineRunner();
}

void VornChatModule::SetServerID(const std::string& id)
{
    serverID = id;
}

void VornChatModule::SetRegion(const std::string& region)
{
    regionID = region;
}

std::vector<ChatTitle> VornChatModule::GetChatTitles() const
{
    return {ChatTitle::GLOBAL, ChatTitle::SERVER, ChatTitle::REGIONAL};
}

std::string VornChatModule::GetChatID(ChatTitle title) const
{
    switch (title) {
        case ChatTitle::GLOBAL:
            return VornConstants::ChatGlobalID;
        case ChatTitle::SERVER:
            return serverID.empty() ? VornConstants::ChatDefaultServer : serverID;
        case ChatTitle::REGIONAL:
            return regionID.empty() ? VornConstants::ChatDefaultRegion : regionID;
    }
    return {};
}

std::string VornChatModule::GetChatIdBetweenTwoProfiles(const std::string& first,
                                                        const std::string& second) const
{
    return first < second ? first + second : second + first;
}

std::unique_ptr<IChat> VornChatModule::GetOrCreateChat(ChatTitle title)
{
    return GetOrCreateGroupChatByID(GetChatID(title));
}

std::unique_ptr<IChat> VornChatModule::GetOrCreateGroupChatByID(const std::string& chatID)
{
    return std::make_unique<ChatInstance>(
        ChatInstanceRequest{.ChatID = chatID, .LoadMessagesCount = VornConstants::MaxChatHistory});
}

std::unique_ptr<IChat> VornChatModule::GetOrCreatePrivateChatWithProfile(
    const std::string& profileID)
{
    return std::make_unique<ChatInstance>(
        ChatInstanceRequest{.ChatID = GetChatIdBetweenTwoProfiles(profile->ProfileID(), profileID),
                            .Access = ChatAccess::PRIVATE,
                            .PrivateChatMembers = {profileID, profile->ProfileID()},
                            .LoadMessagesCount = VornConstants::MaxChatHistory});
}

void VornChatModule::GetProfileDialogList(Completion<VornGetDialogListResult> done)
{
    const auto onReply = [done](const FunctionGetDialogListResult& reply) {
        Succeed(done, {.DialogList = reply.DialogList});
    };
    fabChat->GetDialogList(profile->ProfileID(), onReply, FailWith(done));
}

void VornChatModule::GetProfileDialogBadge(Completion<VornBadgeResult> done)
{
    const auto onReply = [done](const FunctionBadgeResult& reply) {
        Succeed(done, {.Count = reply.Count});
    };
    fabChat->GetDialogBadge(profile->ProfileID(), onReply, FailWith(done));
}

void VornChatModule::ClearDialogBadgeWithProfile(const std::string& profileID,
                                                 Completion<VornClearDialogBadgeResult> done)
{
    const auto onReply = [this, done](const ChatDialogEntry& dialog) {
        Succeed(done, {.UpdatedDialogEntry = dialog});
        OnUnreadMessageClear(dialog);
    };
    fabChat->ClearDialogEntryBadge(profile->ProfileID(), profileID, {this, onReply},
                                   FailWith(done));
}

void VornChatModule::GetMessagesFromChat(const std::string& chatID, int maxCount,
                                         Completion<VornGetMessagesFromChatResult> done)
{
    const auto onReply = [chatID, done](const FunctionChatMessagesResult& reply) {
        Succeed(done, {.ChatID = chatID, .Messages = reply.Messages});
    };
    fabChat->GetMessages(chatID, maxCount, onReply, FailWith(done));
}

void VornChatModule::SendTextMessageToGroupChat(const std::string& chatID,
                                                const VornSendTextMessageRequest& request,
                                                Completion<VornSendChatMessageResult> done)
{
    Send(chatID, Outgoing(request), done);
}

void VornChatModule::SendStickerMessageToGroupChat(const std::string& chatID,
                                                   const VornSendStickerMessageRequest& request,
                                                   Completion<VornSendChatMessageResult> done)
{
    Send(chatID, Outgoing(request), done);
}

void VornChatModule::SendItemMessageToGroupChat(const std::string& chatID,
                                                const VornSendItemMessageRequest& request,
                                                Completion<VornSendChatMessageResult> done)
{
    Send(chatID, Outgoing(request), done);
}

void VornChatModule::SendTextMessageToPrivateChat(const std::string& profileID,
                                                  const VornSendTextMessageRequest& request,
                                                  Completion<VornSendChatMessageResult> done)
{
    SendPrivately(profileID, Outgoing(request), done);
}

void VornChatModule::SendStickerMessageToPrivateChat(const std::string& profileID,
                                                     const VornSendStickerMessageRequest& request,
                                                     Completion<VornSendChatMessageResult> done)
{
    SendPrivately(profileID, Outgoing(request), done);
}

void VornChatModule::SendItemMessageToPrivateChat(const std::string& profileID,
                                                  const VornSendItemMessageRequest& request,
                                                  Completion<VornSendChatMessageResult> done)
{
    SendPrivately(profileID, Outgoing(request), done);
}

void VornChatModule::SendPrivately(const std::string& profileID,
                                   FunctionSendChatMessageRequest message,
                                   Completion<VornSendChatMessageResult> done)
{
    message.InterlocutorProfileID = profileID;
    message.Visibility = ChatAccess::PRIVATE;
    Send(GetChatIdBetweenTwoProfiles(profile->ProfileID(), profileID), std::move(message), done);
}

void VornChatModule::Send(const std::string& chatID, FunctionSendChatMessageRequest message,
                          Completion<VornSendChatMessageResult> done)
{
    message.ChatID = chatID;
    message.SenderProfileID = profile->ProfileID();
    const auto onReply = [done](const FunctionSendChatMessageResult& reply) {
        Succeed(done, {.Message = reply.Message});
    };
    fabChat->SendMessage(message, onReply, FailWith(done));
}

void VornChatModule::ChangeMessageText(const std::string& messageID, const std::string& chatID,
                                       const std::string& text,
                                       Completion<VornModifyMessageResult> done)
{
    fabChat->ChangeMessageText(profile->ProfileID(), messageID, chatID, text, ReportModified(done),
                               FailWith(done));
}

void VornChatModule::DeleteChatMessage(const std::string& messageID, const std::string& chatID,
                                       Completion<VornModifyMessageResult> done)
{
    fabChat->DeleteMessageText(profile->ProfileID(), messageID, chatID, ReportModified(done),
                               FailWith(done));
}

void VornChatModule::BanProfile(const std::string& profileID, const std::string& chatID,
                                const std::string& reason, int hours,
                                Completion<VornBanProfileInChatResult> done)
{
    const auto onReply = [done](const ChatBanDetail& reply) {
        Succeed(done, {.BanDetail = reply});
    };
    fabChat->BanProfileInChat(profile->ProfileID(), profileID, chatID, reason, hours, onReply,
                              FailWith(done));
}

void VornChatModule::GetStickersPack(Completion<VornGetStickersResult> done)
{
    const auto onReply = [done](const FunctionGetStickersPackResult& reply) {
        Succeed(done, {.Stickers = reply.Stickers});
    };
    fabChat->GetStickersPack(onReply, FailWith(done));
}

void VornChatModule::ClaimItemFromChat(const std::string& chatID, const std::string& messageID,
                                       Completion<VornClaimItemFromMessageResult> done)
{
    const auto onReply = [done](const TransferItemResult& reply) {
        Succeed(done, {.SenderProfileID = reply.OwnerID,
                       .GrantedItem = BackendUtils::ToVornInventoryItem(reply.Item)});
    };
    fabChat->ClaimItemFromMessage(profile->ProfileID(), chatID, messageID, onReply, FailWith(done));
}

}  // namespace vorn
