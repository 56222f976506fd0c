/*
 * Turns each inbox request into one backend call made in the name of the signed-in profile.
 * Replies are repacked into the Vorn result types and handed to `done`, while failures go through
 * `FailWith(done)`. Handlers that touch the module are passed along with `this`; those that only
 * forward a reply capture `done` alone. Init has to run first, because every request reads both
 * pointers it sets.
 */
#include "vorn/modules/notifications/notification_module.h"

#include "vorn/economy/reward_post_step.h"
#include "vorn/modules/notifications/fab_notification.h"
#include "vorn/modules/profile/profile_module.h"

namespace vorn {

void VornNotificationModule::Init()
{
    profile = &Get<VornProfileModule>();
    fabNotification = &FabExecuter::Get<FabNotification>();
}

void VornNotificationModule::GetNotificationList(const VornGetNotificationsRequest& request,
                                                 Completion<VornGetNotificationsResult> done)
{
    const auto onReply = [done](const FunctionGetNotificationsResult& reply) {
        Succeed(done, {.Notifications = reply.Notifications});
    };
    // The maximum length comes from the constant, not from the caller's request.
    fabNotification->GetNotifications(profile->ProfileID(), request.Request,
                                      NotificationsData::MAX_NOTIFICATIONS_LENGTH,
                                      request.SpecificCategory, onReply, FailWith(done));
}

void VornNotificationModule::MarkNotificationAsRead(const std::string& instanceID,
                                                    Completion<VornModifyNotificationResult> done)
{
    const auto onReply = [this, done](const FunctionModifyNotificationResult& reply) {
        // Subscribers hear of the change before the caller's `done` runs; the claim below uses the
        // opposite order.
        OnReadNotification(reply.Notification);
        Succeed(done, {.Notification = reply.Notification});
    };
    fabNotification->ReadNotification(profile->ProfileID(), instanceID, {this, onReply},
                                      FailWith(done));
}

void VornNotificationModule::ClaimNotificationReward(
    const std::string& instanceID, Completion<VornClaimNotificationRewardResult> done)
{
    // The init capture copies the ID at the time of asking. If player A claims and B is signed in
    // when the reply arrives, `asker` is still A while ProfileID() gives B.
    const auto onReply = [this, asker = profile->ProfileID(),
                          done](const FunctionClaimNotificationRewardResult& reply) {
        // Runs for the asker even if that player has signed out since, and before the caller hears
        // of the claim.
        RunRewardPostStep(asker, reply.RewardResult);
        Succeed(done, {.RewardResult = reply.RewardResult, .Notification = reply.Notification});
        // Checked after `done`, so a sign-out made inside that callback also keeps the event from
        // being raised.
        if (profile->IsOwn(asker)) OnRewardCollected(reply.RewardResult);
    };
    fabNotification->ClaimNotificationReward(profile->ProfileID(), instanceID, {this, onReply},
                                             FailWith(done));
}

void VornNotificationModule::RemoveNotification(const std::string& instanceID,
                                                Completion<VornModifyNotificationResult> done)
{
    const auto onReply = [this, done](const FunctionModifyNotificationResult& reply) {
        OnRemoveNotification(reply.Notification);
        Succeed(done, {.Notification = reply.Notification});
    };
    fabNotification->RemoveNotification(profile->ProfileID(), instanceID, {this, onReply},
                                        FailWith(done));
}

void VornNotificationModule::GetNotificationBadge(Completion<VornBadgeResult> done)
{
    const auto onReply = [done](const FunctionBadgeResult& reply) {
        Succeed(done, {.Count = reply.Count});
    };
    fabNotification->GetNotificationBadge(profile->ProfileID(), onReply, FailWith(done));
}

void VornNotificationModule::SendNotificationToProfile(const VornSendNotificationRequest& request,
                                                       Completion<VornSendNotificationResult> done)
{
    const auto onReply = [done](const FunctionSendNotificationResult& reply) {
        Succeed(done, {.Notification = reply.Notification});
    };
    // The sender comes first and the recipient second; both are strings, so a swap would still
    // compile.
    fabNotification->SendNotificationToProfile(profile->ProfileID(), request.ToProfileID,
                                               request.NotificationTemplate, onReply,
                                               FailWith(done));
}

}  // namespace vorn
