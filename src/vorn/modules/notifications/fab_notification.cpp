#include "vorn/modules/notifications/fab_notification.h"

namespace vorn {

void FabNotification::GetNotifications(const std::string& profileID, NotificationRequest kind,
                                       int maxCount, const std::string& category,
                                       Completion<FunctionGetNotificationsResult> onReply,
                                       OnFailed onFailed)
{
    Execute(AzureFunctions::GetNotificationsMethod, {{profileID}, kind, maxCount, category},
            onReply, onFailed);
}

void FabNotification::ReadNotification(const std::string& profileID, const std::string& instanceID,
                                       Completion<FunctionModifyNotificationResult> onReply,
                                       OnFailed onFailed)
{
    Execute(AzureFunctions::ReadNotificationMethod, {{profileID}, instanceID}, onReply, onFailed);
}

void FabNotification::ClaimNotificationReward(
    const std::string& profileID, const std::string& instanceID,
    Completion<FunctionClaimNotificationRewardResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::ClaimNotificationRewardMethod, {{profileID}, instanceID}, onReply,
            onFailed);
}

void FabNotification::RemoveNotification(const std::string& profileID,
                                         const std::string& instanceID,
                                         Completion<FunctionModifyNotificationResult> onReply,
                                         OnFailed onFailed)
{
    Execute(AzureFunctions::RemoveNotificationMethod, {{profileID}, instanceID}, onReply, onFailed);
}

void FabNotification::GetNotificationBadge(const std::string& profileID,
                                           Completion<FunctionBadgeResult> onReply,
                                           OnFailed onFailed)
{
    Execute(AzureFunctions::GetNotificationBadgeMethod, {profileID}, onReply, onFailed);
}

void FabNotification::SendNotificationToProfile(const std::string& profileID,
                                                const std::string& toProfileID,
                                                const ProfileNotificationTemplate& notification,
                                                Completion<FunctionSendNotificationResult> onReply,
                                                OnFailed onFailed)
{
    Execute(AzureFunctions::SendNotificationToProfileMethod,
            {{profileID}, toProfileID, notification}, onReply, onFailed);
}

}  // namespace vorn
