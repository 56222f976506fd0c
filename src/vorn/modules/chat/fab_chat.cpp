#include "vorn/modules/chat/fab_chat.h"

namespace vorn {

void FabChat::GetMessages(const std::string& chatID, int count,
                          Completion<FunctionChatMessagesResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetMessagesFromChatMethod, {.ChatID = chatID, .Count = count}, onReply,
            onFailed);
}

void FabChat::SendMessage(const FunctionSendChatMessageRequest& message,
                          Completion<FunctionSendChatMessageResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::SendMessageToChatMethod, message, onReply, onFailed);
}

void FabChat::ChangeMessageText(const std::string& profileID, const std::string& messageID,
                                const std::string& chatID, const std::string& text,
                                Completion<FunctionModifyChatMessageResult> onReply,
                                OnFailed onFailed)
{
    Execute(AzureFunctions::ModifyChatMessageMethod, {{profileID}, messageID, chatID, text},
            onReply, onFailed);
}

void FabChat::DeleteMessageText(const std::string& profileID, const std::string& messageID,
                                const std::string& chatID,
                                Completion<FunctionModifyChatMessageResult> onReply,
                                OnFailed onFailed)
{
    Execute(AzureFunctions::DeleteChatMessageMethod, {{profileID}, chatID, messageID}, onReply,
            onFailed);
}

void FabChat::BanProfileInChat(const std::string& profileID, const std::string& profileIDToBan,
                               const std::string& chatID, const std::string& reason, int hours,
                               Completion<ChatBanDetail> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::BanProfileInChatMethod,
            {{profileID}, profileIDToBan, chatID, reason, hours}, onReply, onFailed);
}

void FabChat::GetStickersPack(Completion<FunctionGetStickersPackResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetChatStickersPackMethod, {}, onReply, onFailed);
}

void FabChat::ClaimItemFromMessage(const std::string& profileID, const std::string& chatID,
                                   const std::string& messageID,
                                   Completion<TransferItemResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::ClaimItemFormMessageMethod, {{profileID}, chatID, messageID}, onReply,
            onFailed);
}

void FabChat::GetDialogList(const std::string& profileID,
                            Completion<FunctionGetDialogListResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetDialogListMethod, {profileID}, onReply, onFailed);
}

void FabChat::GetDialogBadge(const std::string& profileID, Completion<FunctionBadgeResult> onReply,
                             OnFailed onFailed)
{
    Execute(AzureFunctions::GetDialogBadgeMethod, {profileID}, onReply, onFailed);
}

void FabChat::ClearDialogEntryBadge(const std::string& profileID, const std::string& withProfileID,
                                    Completion<ChatDialogEntry> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::ClearDialogBadgeMethod, {{profileID}, withProfileID}, onReply,
            onFailed);
}

}  // namespace vorn
