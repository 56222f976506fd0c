/*
 * Fills account inboxes: DeliverAnnouncements picks the title's notifications that are due for an
 * account, and Notify stamps and stores a copy of each.
 */
#include "server/rules/social/inbox.h"

#include "server/store/notifications.h"
#include "vorn/core/records/common/guid.h"

namespace server {

vorn::VornNotification Notify(const Call& call, const std::string& accountID,
                              vorn::VornNotification notification,
                              std::optional<std::string_view> senderID)
{
    // The parameter is a copy, so stamping it leaves the title's listed notification unchanged.
    notification.InstanceID = vorn::NewGuid();
    notification.CreatedDate = call.now;
    // Worked out from the reward itself, whatever the incoming flag said.
    notification.HasReward = notification.Reward && !notification.Reward->IsEmpty();
    notification.Read = notification.Rewarded = false;
    if (notification.Category.empty())
        notification.Category = vorn::NotificationsData::UNDEFINED_CATEGORY;
    store::SaveNotification(call.sql, accountID, notification, senderID);
    return notification;
}

void DeliverAnnouncements(const Call& call, const store::Account& account)
{
    for (const vorn::VornNotification& listed : call.title.notifications.NotificationsList) {
        if (listed.Target != vorn::NotificationTarget::GLOBAL || listed.CreatedDate > call.now)
            continue;
        // An account created exactly on the notification's date still gets it, as only strictly
        // later accounts are left out.
        if (!listed.VisibleForNewPlayer && listed.CreatedDate < account.created) continue;
        // NoteAnnouncement is keyed by the listed ID, as the InstanceID differs with each copy.
        if (store::NoteAnnouncement(call.sql, account.id, listed.ID))
            Notify(call, account.id, listed);
    }
}

}  // namespace server
