#pragma once

#include "vorn/core/fab_executer.h"
#include "vorn/core/records/notifications/functions.h"

namespace vorn {

/// The backend calls of the notification module.
class IFabNotification {
public:
    virtual void GetNotifications(const std::string& profileID, NotificationRequest kind,
                                  int maxCount, const std::string& category,
                                  Completion<FunctionGetNotificationsResult> onReply,
                                  OnFailed onFailed) = 0;
    virtual void ReadNotification(const std::string& profileID, const std::string& instanceID,
                                  Completion<FunctionModifyNotificationResult> onReply,
                                  OnFailed onFailed) = 0;
    virtual void ClaimNotificationReward(const std::string& profileID,
                                         const std::string& instanceID,
                                         Completion<FunctionClaimNotificationRewardResult> onReply,
                                         OnFailed onFailed) = 0;
    virtual void RemoveNotification(const std::string& profileID, const std::string& instanceID,
                                    Completion<FunctionModifyNotificationResult> onReply,
                                    OnFailed onFailed) = 0;
    virtual void GetNotificationBadge(const std::string& profileID,
                                      Completion<FunctionBadgeResult> onReply,
                                      OnFailed onFailed) = 0;
    virtual void SendNotificationToProfile(const std::string& profileID,
                                           const std::string& toProfileID,
                                           const ProfileNotificationTemplate& notification,
                                           Completion<FunctionSendNotificationResult> onReply,
                                           OnFailed onFailed) = 0;

protected:
    ~IFabNotification() = default;
};

class FabNotification : public FabExecuter, public IFabNotification {
public:
    void GetNotifications(const std::string& profileID, NotificationRequest kind, int maxCount,
                          const std::string& category,
                          Completion<FunctionGetNotificationsResult> onReply,
                          OnFailed onFailed) override;
    void ReadNotification(const std::string& profileID, const std::string& instanceID,
                          Completion<FunctionModifyNotificationResult> onReply,
                          OnFailed onFailed) override;
    void ClaimNotificationReward(const std::string& profileID, const std::string& instanceID,
                                 Completion<FunctionClaimNotificationRewardResult> onReply,
                                 OnFailed onFailed) override;
    void RemoveNotification(const std::string& profileID, const std::string& instanceID,
                            Completion<FunctionModifyNotificationResult> onReply,
                            OnFailed onFailed) override;
    void GetNotificationBadge(const std::string& profileID, Completion<FunctionBadgeResult> onReply,
                              OnFailed onFailed) override;
    void SendNotificationToProfile(const std::string& profileID, const std::string& toProfileID,
                                   const ProfileNotificationTemplate& notification,
                                   Completion<FunctionSendNotificationResult> onReply,
                                   OnFailed onFailed) override;
};

}  // namespace vorn
