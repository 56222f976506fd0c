/*
 * Declares the requests and replies of the notification cloud functions and binds them to the
 * functions' names. Calls that act on one existing notification share an ID request, and their
 * replies carry a notification back. The tuple at the end gathers the constants for code that
 * handles them together.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/record.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/notifications/notification.h"
#include "vorn/core/records/rewards/grant_reward_result.h"

namespace vorn {

/// Parameter of "GetNotifications".
struct FunctionGetNotificationsRequest : FunctionBaseRequest {
    // A query asks for profile or global notifications, not both; without a choice it asks for the
    // profile's.
    NotificationRequest Request = NotificationRequest::PROFILE;
    int MaxCount = 0;  ///< 100 from the notification module.
    std::string Category;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Request, MaxCount, Category)
};

/// Parameter of "SendNotificationToProfile".
struct FunctionSendNotificationToProfileRequest : FunctionBaseRequest {
    std::string ToProfileID;
    // Holds only what the sender chooses; it has no ID or read state, unlike VornNotification.
    ProfileNotificationTemplate NotificationTemplate;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ToProfileID, NotificationTemplate)
};

/// Reply of "GetNotifications".
struct FunctionGetNotificationsResult {
    // Wrapped in a record like the other replies, though it is the only field.
    std::vector<VornNotification> Notifications;

    RECORD_FIELDS(Notifications)
};

/// Reply of "ReadNotification" and "RemoveNotificationReward".
struct FunctionModifyNotificationResult {
    VornNotification Notification;

    RECORD_FIELDS(Notification)
};

/// Reply of "ClaimNotificationReward".
struct FunctionClaimNotificationRewardResult {
    // Optional, so a reply can carry the notification without any reward result; test it before
    // reading.
    std::optional<GrantRewardResult> RewardResult;
    VornNotification Notification;

    RECORD_FIELDS(RewardResult, Notification)
};

/// Reply of "SendNotificationToProfile".
struct FunctionSendNotificationResult {
    VornNotification Notification;

    RECORD_FIELDS(Notification)
};

namespace AzureFunctions {

inline constexpr CloudFunction<FunctionGetNotificationsRequest, FunctionGetNotificationsResult>
    GetNotificationsMethod{"GetNotifications"};
// Has the same request and reply types as RemoveNotificationMethod, so mixing up the two constants
// compiles and calls the wrong function.
inline constexpr CloudFunction<FunctionIDRequest, FunctionModifyNotificationResult>
    ReadNotificationMethod{"ReadNotification"};
// Needs nothing beyond the base request, so it cannot be narrowed to a category.
inline constexpr CloudFunction<FunctionBaseRequest, FunctionBadgeResult> GetNotificationBadgeMethod{
    "GetNotificationBadge"};
inline constexpr CloudFunction<FunctionSendNotificationToProfileRequest,
                               FunctionSendNotificationResult>
    SendNotificationToProfileMethod{"SendNotificationToProfile"};
inline constexpr CloudFunction<FunctionIDRequest, FunctionClaimNotificationRewardResult>
    ClaimNotificationRewardMethod{"ClaimNotificationReward"};
// The constant speaks of the notification and the function's name of its reward; the string is the
// name to keep in step with the backend.
inline constexpr CloudFunction<FunctionIDRequest, FunctionModifyNotificationResult>
    RemoveNotificationMethod{"RemoveNotificationReward"};

// The constants differ in type, which a tuple allows and an array would not. A new constant must
// be added here too.
inline constexpr std::tuple kNotificationsFunctions{
    GetNotificationsMethod,          ReadNotificationMethod,        GetNotificationBadgeMethod,
    SendNotificationToProfileMethod, ClaimNotificationRewardMethod, RemoveNotificationMethod};

}  // namespace AzureFunctions

}  // namespace vorn
