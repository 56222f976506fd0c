#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/chat/results.h"
#include "vorn/core/vorn_module.h"
#include "vorn/modules/chat/chat.h"

namespace vorn {

class IFabChat;
class IProfile;
struct FunctionSendChatMessageRequest;

/// The rooms that are open to everyone.
NAMED_ENUM(ChatTitle, GLOBAL, SERVER, REGIONAL);

/// Rooms and private chats.
class IVornChat {
public:
    base::Event<const ChatDialogEntry&> OnUnreadMessageClear;

    bool IsModerator() const { return ProfileChatData() && ProfileChatData()->IsModerator; }

    /// The player's rights and bans as of the last sign-in.
    virtual const std::optional<vorn::ProfileChatData>& ProfileChatData() const = 0;
    virtual IRoutineRunner& RoutineRunner() = 0;
    virtual void SetServerID(const std::string& id) = 0;
    virtual void SetRegion(const std::string& region) = 0;
    virtual std::vector<ChatTitle> GetChatTitles() const = 0;
    /// The same for either order of the two.
    virtual std::string GetChatIdBetweenTwoProfiles(const std::string& first,
                                                    const std::string& second) const = 0;

    /// Each of these gives a new instance of the caller's own, which does nothing until `Load`.
    virtual std::unique_ptr<IChat> GetOrCreateChat(ChatTitle title) = 0;
    virtual std::unique_ptr<IChat> GetOrCreateGroupChatByID(const std::string& chatID) = 0;
    virtual std::unique_ptr<IChat> GetOrCreatePrivateChatWithProfile(
        const std::string& profileID) = 0;

    virtual void GetProfileDialogList(Completion<VornGetDialogListResult> done) = 0;
    virtual void GetProfileDialogBadge(Completion<VornBadgeResult> done) = 0;
    virtual void ClearDialogBadgeWithProfile(const std::string& profileID,
                                             Completion<VornClearDialogBadgeResult> done) = 0;
    /// The latest messages, oldest first.
    virtual void GetMessagesFromChat(const std::string& chatID, int maxCount,
                                     Completion<VornGetMessagesFromChatResult> done) = 0;

    virtual void SendTextMessageToGroupChat(const std::string& chatID,
                                            const VornSendTextMessageRequest& request,
                                            Completion<VornSendChatMessageResult> done) = 0;
    virtual void SendStickerMessageToGroupChat(const std::string& chatID,
                                               const VornSendStickerMessageRequest& request,
                                               Completion<VornSendChatMessageResult> done) = 0;
    virtual void SendItemMessageToGroupChat(const std::string& chatID,
                                            const VornSendItemMessageRequest& request,
                                            Completion<VornSendChatMessageResult> done) = 0;
    virtual void SendTextMessageToPrivateChat(const std::string& profileID,
                                              const VornSendTextMessageRequest& request,
                                              Completion<VornSendChatMessageResult> done) = 0;
    virtual void SendStickerMessageToPrivateChat(const std::string& profileID,
                                                 const VornSendStickerMessageRequest& request,
                                                 Completion<VornSendChatMessageResult> done) = 0;
    virtual void SendItemMessageToPrivateChat(const std::string& profileID,
                                              const VornSendItemMessageRequest& request,
                                              Completion<VornSendChatMessageResult> done) = 0;

    virtual void ChangeMessageText(const std::string& messageID, const std::string& chatID,
                                   const std::string& text,
                                   Completion<VornModifyMessageResult> done) = 0;
    virtual void DeleteChatMessage(const std::string& messageID, const std::string& chatID,
                                   Completion<VornModifyMessageResult> done) = 0;
    virtual void BanProfile(const std::string& profileID, const std::string& chatID,
                            const std::string& reason, int hours,
                            Completion<VornBanProfileInChatResult> done) = 0;
    virtual void GetStickersPack(Completion<VornGetStickersResult> done) = 0;
    /// The inventory cache is not touched.
    virtual void ClaimItemFromChat(const std::string& chatID, const std::string& messageID,
                                   Completion<VornClaimItemFromMessageResult> done) = 0;

protected:
    ~IVornChat() = default;
};

class VornChatModule : public VornModule, public IVornChat {
public:
    const std::optional<vorn::ProfileChatData>& ProfileChatData() const override
    {
        return profileChatData;
    }
    IRoutineRunner& RoutineRunner() override;
    void SetServerID(const std::string& id) override;
    void SetRegion(const std::string& region) override;
    std::vector<ChatTitle> GetChatTitles() const override;
    std::string GetChatIdBetweenTwoProfiles(const std::string& first,
                                            const std::string& second) const override;

    std::unique_ptr<IChat> GetOrCreateChat(ChatTitle title) override;
    std::unique_ptr<IChat> GetOrCreateGroupChatByID(const std::string& chatID) override;
    std::unique_ptr<IChat> GetOrCreatePrivateChatWithProfile(const std::string& profileID) override;

    void GetProfileDialogList(Completion<VornGetDialogListResult> done) override;
    void GetProfileDialogBadge(Completion<VornBadgeResult> done) override;
    void ClearDialogBadgeWithProfile(const std::string& profileID,
                                     Completion<VornClearDialogBadgeResult> done) override;
    void GetMessagesFromChat(const std::string& chatID, int maxCount,
                             Completion<VornGetMessagesFromChatResult> done) override;

    void SendTextMessageToGroupChat(const std::string& chatID,
                                    const VornSendTextMessageRequest& request,
                                    Completion<VornSendChatMessageResult> done) override;
    void SendStickerMessageToGroupChat(const std::string& chatID,
                                       const VornSendStickerMessageRequest& request,
                                       Completion<VornSendChatMessageResult> done) override;
    void SendItemMessageToGroupChat(const std::string& chatID,
                                    const VornSendItemMessageRequest& request,
                                    Completion<VornSendChatMessageResult> done) override;
    void SendTextMessageToPrivateChat(const std::string& profileID,
                                      const VornSendTextMessageRequest& request,
                                      Completion<VornSendChatMessageResult> done) override;
    void SendStickerMessageToPrivateChat(const std::string& profileID,
                                         const VornSendStickerMessageRequest& request,
                                         Completion<VornSendChatMessageResult> done) override;
    void SendItemMessageToPrivateChat(const std::string& profileID,
                                      const VornSendItemMessageRequest& request,
                                      Completion<VornSendChatMessageResult> done) override;

    void ChangeMessageText(const std::string& messageID, const std::string& chatID,
                           const std::string& text,
                           Completion<VornModifyMessageResult> done) override;
    void DeleteChatMessage(const std::string& messageID, const std::string& chatID,
                           Completion<VornModifyMessageResult> done) override;
    void BanProfile(const std::string& profileID, const std::string& chatID,
                    const std::string& reason, int hours,
                    Completion<VornBanProfileInChatResult> done) override;
    void GetStickersPack(Completion<VornGetStickersResult> done) override;
    void ClaimItemFromChat(const std::string& chatID, const std::string& messageID,
                           Completion<VornClaimItemFromMessageResult> done) override;

    /// For the sign-in.
    void ParseChatData(const std::optional<vorn::ProfileChatData>& chatData);

private:
    void Init() override;
    std::string GetChatID(ChatTitle title) const;
    void SendPrivately(const std::string& profileID, FunctionSendChatMessageRequest message,
                       Completion<VornSendChatMessageResult> done);
    void Send(const std::string& chatID, FunctionSendChatMessageRequest message,
              Completion<VornSendChatMessageResult> done);

    std::optional<vorn::ProfileChatData> profileChatData;
    std::string serverID;
    std::string regionID;
    IFabChat* fabChat = nullptr;
    const IProfile* profile = nullptr;
};

}  // namespace vorn
