#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/chat/functions.h"

namespace vorn {

/// The backend calls of the chat module.
class IFabChat {
public:
    virtual void GetMessages(const std::string& chatID, int count,
                             Completion<FunctionChatMessagesResult> onReply, OnFailed onFailed) = 0;
    virtual void SendMessage(const FunctionSendChatMessageRequest& message,
                             Completion<FunctionSendChatMessageResult> onReply,
                             OnFailed onFailed) = 0;
    virtual void ChangeMessageText(const std::string& profileID, const std::string& messageID,
                                   const std::string& chatID, const std::string& text,
                                   Completion<FunctionModifyChatMessageResult> onReply,
                                   OnFailed onFailed) = 0;
    virtual void DeleteMessageText(const std::string& profileID, const std::string& messageID,
                                   const std::string& chatID,
                                   Completion<FunctionModifyChatMessageResult> onReply,
                                   OnFailed onFailed) = 0;
    virtual void BanProfileInChat(const std::string& profileID, const std::string& profileIDToBan,
                                  const std::string& chatID, const std::string& reason, int hours,
                                  Completion<ChatBanDetail> onReply, OnFailed onFailed) = 0;
    virtual void GetStickersPack(Completion<FunctionGetStickersPackResult> onReply,
                                 OnFailed onFailed) = 0;
    virtual void ClaimItemFromMessage(const std::string& profileID, const std::string& chatID,
                                      const std::string& messageID,
                                      Completion<TransferItemResult> onReply,
                                      OnFailed onFailed) = 0;
    virtual void GetDialogList(const std::string& profileID,
                               Completion<FunctionGetDialogListResult> onReply,
                               OnFailed onFailed) = 0;
    virtual void GetDialogBadge(const std::string& profileID,
                                Completion<FunctionBadgeResult> onReply, OnFailed onFailed) = 0;
    virtual void ClearDialogEntryBadge(const std::string& profileID,
                                       const std::string& withProfileID,
                                       Completion<ChatDialogEntry> onReply, OnFailed onFailed) = 0;

protected:
    ~IFabChat() = default;
};

class FabChat : public FabExecuter, public IFabChat {
public:
    void GetMessages(const std::string& chatID, int count,
                     Completion<FunctionChatMessagesResult> onReply, OnFailed onFailed) override;
    void SendMessage(const FunctionSendChatMessageRequest& message,
                     Completion<FunctionSendChatMessageResult> onReply, OnFailed onFailed) override;
    void ChangeMessageText(const std::string& profileID, const std::string& messageID,
                           const std::string& chatID, const std::string& text,
                           Completion<FunctionModifyChatMessageResult> onReply,
                           OnFailed onFailed) override;
    void DeleteMessageText(const std::string& profileID, const std::string& messageID,
                           const std::string& chatID,
                           Completion<FunctionModifyChatMessageResult> onReply,
                           OnFailed onFailed) override;
    void BanProfileInChat(const std::string& profileID, const std::string& profileIDToBan,
                          const std::string& chatID, const std::string& reason, int hours,
                          Completion<ChatBanDetail> onReply, OnFailed onFailed) override;
    void GetStickersPack(Completion<FunctionGetStickersPackResult> onReply,
                         OnFailed onFailed) override;
    void ClaimItemFromMessage(const std::string& profileID, const std::string& chatID,
                              const std::string& messageID, Completion<TransferItemResult> onReply,
                              OnFailed onFailed) override;
    void GetDialogList(const std::string& profileID,
                       Completion<FunctionGetDialogListResult> onReply, OnFailed onFailed) override;
    void GetDialogBadge(const std::string& profileID, Completion<FunctionBadgeResult> onReply,
                        OnFailed onFailed) override;
    void ClearDialogEntryBadge(const std::string& profileID, const std::string& withProfileID,
                               Completion<ChatDialogEntry> onReply, OnFailed onFailed) override;
};

}  // namespace vorn
