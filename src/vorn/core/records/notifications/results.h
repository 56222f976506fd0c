#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/common/results.h"
#include "vorn/core/records/notifications/notification.h"
#include "vorn/core/records/rewards/grant_reward_result.h"

namespace vorn {

/// Query of `GetNotificationList`.
struct VornGetNotificationsRequest {
    NotificationRequest Request = NotificationRequest::PROFILE;
    std::string SpecificCategory;  ///< Empty for all.

    RECORD_FIELDS(Request, SpecificCategory)
};

/// Query of `SendNotificationToProfile`.
struct VornSendNotificationRequest {
    std::string ToProfileID;
    ProfileNotificationTemplate NotificationTemplate;

    RECORD_FIELDS(ToProfileID, NotificationTemplate)
};

/// Answer of `GetNotificationList`.
struct VornGetNotificationsResult : VornBaseResult {
    std::vector<VornNotification> Notifications;

    DERIVED_RECORD_FIELDS(VornBaseResult, Notifications)
};

/// Answer of `MarkNotificationAsRead` and `RemoveNotification`.
struct VornModifyNotificationResult : VornBaseResult {
    VornNotification Notification;  ///< After the change.

    DERIVED_RECORD_FIELDS(VornBaseResult, Notification)
};

/// Answer of `ClaimNotificationReward`.
struct VornClaimNotificationRewardResult : VornBaseResult {
    std::optional<GrantRewardResult> RewardResult;
    VornNotification Notification;

    DERIVED_RECORD_FIELDS(VornBaseResult, RewardResult, Notification)
};

/// Answer of `SendNotificationToProfile`.
struct VornSendNotificationResult : VornBaseResult {
    VornNotification Notification;  ///< The sent notification.

    DERIVED_RECORD_FIELDS(VornBaseResult, Notification)
};

}  // namespace vorn
