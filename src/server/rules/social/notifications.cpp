/*
 * Answers players' requests about their notifications: listing them, counting for the badge,
 * marking read, claiming, removing and sending. The handlers that change one notification load it
 * through RequireNotification under the caller's id and work on that copy. Rewards tie them
 * together: Remove refuses until Claim has set Rewarded, and Send lets only an operator attach
 * one. AddNotificationOperations binds the handlers to their method names as reads or writes.
 */
#include <algorithm>

#include "base/text.h"
#include "server/rules/call.h"
#include "server/rules/common/player_text.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/rules/progress/rewards.h"
#include "server/rules/social/inbox.h"
#include "server/store/notifications.h"
#include "vorn/core/records/notifications/functions.h"

namespace server {
namespace {

using vorn::FunctionIDRequest;
using vorn::NotificationsData;
using vorn::VornNotification;

constexpr int kMaxTitleLength = 100;
constexpr int kMaxMessageLength = 1000;
constexpr std::size_t kMaxCustomDataBytes = 2000;
/// Of an inbox's places, those that other players may fill, together and each.
constexpr int kPlacesForPlayers = NotificationsData::MAX_NOTIFICATIONS_LENGTH * 4 / 5;
// Send counts before it adds, so a player with 9 notifications in an inbox may send a tenth, and
// one with 10 is refused.
constexpr int kPlacesForOnePlayer = 10;

// The search takes the caller's id along with the instance's. Finding nothing ends the request
// with NOTIFICATION_NOT_FOUND, so the handlers below need no check of their own.
VornNotification RequireNotification(const Call& call, const std::string& instanceID)
{
    return Found(store::FindNotification(call.sql, call.caller.id, instanceID),
                 ErrorCode::NOTIFICATION_NOT_FOUND);
}

vorn::FunctionGetNotificationsResult GetList(const Call& call,
                                             const vorn::FunctionGetNotificationsRequest& request)
{
    // Any request value other than GLOBAL is read as PROFILE.
    const bool wantsGlobal = request.Request == vorn::NotificationRequest::GLOBAL;
    const auto target =
        wantsGlobal ? vorn::NotificationTarget::GLOBAL : vorn::NotificationTarget::PROFILE;
    // ALL_CATEGORY is a word of the request only: the store is given an empty category in its
    // place.
    const std::string category =
        request.Category == NotificationsData::ALL_CATEGORY ? "" : request.Category;
    const int most = NotificationsData::MAX_NOTIFICATIONS_LENGTH;
    // A MaxCount of zero or less counts as no limit given and yields the most; a larger one is cut
    // to the most. So 5 gives 5, while 0 and -1 give the full length.
    const int count = request.MaxCount > 0 ? std::min(request.MaxCount, most) : most;
    return {store::NotificationsOf(call.sql, call.caller.id, target, category, count)};
}

vorn::FunctionBadgeResult GetBadge(const Call& call, const vorn::FunctionBaseRequest&)
{
    return {store::CountOpenNotifications(call.sql, call.caller.id)};
}

vorn::FunctionModifyNotificationResult MarkRead(const Call& call, const FunctionIDRequest& request)
{
    VornNotification notification = RequireNotification(call, request.ID);
    // Marking one that is already read stores the same state again and succeeds.
    notification.Read = true;
    store::SaveNotification(call.sql, call.caller.id, notification);
    return {notification};
}

vorn::FunctionClaimNotificationRewardResult Claim(const Call& call,
                                                  const FunctionIDRequest& request)
{
    VornNotification notification = RequireNotification(call, request.ID);
    Require(notification.HasReward, ErrorCode::REWARD_NOT_FOUND);
    Require(!notification.Rewarded, ErrorCode::ALREADY_REWARDED);
    // Claiming counts as reading too. Rewarded is stored before the reward is granted, and it is
    // what stops a second claim at the check above.
    notification.Read = notification.Rewarded = true;
    store::SaveNotification(call.sql, call.caller.id, notification);
    // Reward is dereferenced on the strength of the HasReward check above, so that check must stay
    // ahead of this.
    return {GrantReward(call, call.caller.id, *notification.Reward), notification};
}

vorn::FunctionModifyNotificationResult Remove(const Call& call, const FunctionIDRequest& request)
{
    const VornNotification notification = RequireNotification(call, request.ID);
    // Only a reward still waiting blocks removal: a notification without one passes, and so does
    // one already claimed.
    Require(!notification.HasReward || notification.Rewarded, ErrorCode::ACTION_BLOCKED,
            "Claim the reward first");
    // This call gets no owner's id, so that the notification is the caller's rests on
    // RequireNotification having found it.
    store::RemoveNotification(call.sql, notification.InstanceID);
    return {notification};
}

vorn::FunctionSendNotificationResult Send(
    const Call& call, const vorn::FunctionSendNotificationToProfileRequest& request)
{
    const vorn::ProfileNotificationTemplate& draft = request.NotificationTemplate;
    // A reward object that is present but empty counts as no reward, so it does not demand an
    // operator.
    if (draft.RewardObject && !draft.RewardObject->IsEmpty()) {
        RequireOperator(call);
        // A reward that cannot be claimed could never be removed either.
        Require(!call.title.catalog.UnknownName(*draft.RewardObject), ErrorCode::ITEM_NOT_FOUND);
    }
    // Title and message are measured in characters but custom data in bytes, and all three as they
    // were sent, before the chat checks below replace them.
    RequireValid(base::CharacterCount(draft.Title) <= kMaxTitleLength &&
                     base::CharacterCount(draft.Message) <= kMaxMessageLength &&
                     draft.CustomData.text.size() <= kMaxCustomDataBytes,
                 "The notification is too long");
    vorn::ProfileNotificationTemplate checked = draft;
    // Custom data left at its default is not run through the JSON check.
    if (checked.CustomData != base::RawJson{})
        checked.CustomData.text = CheckedJson(call.title.chat, checked.CustomData.text);
    VornNotification notification = VornNotification::FromProfileTemplate(checked);
    notification.Title = CheckedText(call.title.chat, notification.Title);
    notification.Message = CheckedText(call.title.chat, notification.Message);
    const std::string receiverID = RequireAccount(call, request.ToProfileID).id;
    // Operators skip both limits, and their notification is passed on without the sender's id that
    // a player's carries.
    if (call.caller.isOperator) return {Notify(call, receiverID, std::move(notification))};

    // Read or not, what other players sent takes up room until it is removed, and the rest of the
    // inbox stays for the system and the operators.
    Require(
        store::CountNotificationsFrom(call.sql, receiverID, call.caller.id) < kPlacesForOnePlayer &&
            store::CountNotificationsFromPlayers(call.sql, receiverID) < kPlacesForPlayers,
        ErrorCode::ACTION_BLOCKED, "This player's inbox is full");
    return {Notify(call, receiverID, std::move(notification), call.caller.id)};
}

}  // namespace

// The two handlers that only query are registered as reads, and the four that store, remove or
// send as writes.
void AddNotificationOperations(Operations& operations)
{
    operations.Reads(functions::GetNotificationsMethod, GetList);
    operations.Reads(functions::GetNotificationBadgeMethod, GetBadge);
    operations.Writes(functions::ReadNotificationMethod, MarkRead);
    operations.Writes(functions::ClaimNotificationRewardMethod, Claim);
    operations.Writes(functions::RemoveNotificationMethod, Remove);
    operations.Writes(functions::SendNotificationToProfileMethod, Send);
}

}  // namespace server
