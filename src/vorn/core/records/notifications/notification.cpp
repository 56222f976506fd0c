/*
 * Builds notifications from templates and reward deliveries, and manages the category and
 * notification lists of the configuration. Both ways of building end in FromProfileTemplate, so a
 * new field needs filling in one place.
 */
#include "vorn/core/records/notifications/notification.h"

#include "vorn/core/records/common/guid.h"
#include "vorn/core/records/common/lists.h"

namespace vorn {

// Goes through a temporary template with the reward set and no custom data, so HasReward is true.
VornNotification VornNotification::FromRewardDelivery(const RewardDelivery& delivery,
                                                      RewardObject reward)
{
    return FromProfileTemplate(
        {delivery.NotificationTitle, delivery.NotificationMessage, std::move(reward)});
}

// Members not set here, such as InstanceID, CreatedDate and Category, keep their defaults.
VornNotification VornNotification::FromProfileTemplate(const ProfileNotificationTemplate& source)
{
    VornNotification notification;
    notification.ID = NewGuid();
    notification.Title = source.Title;
    notification.Message = source.Message;
    // Derived from the same optional as Reward, so the two agree; ReadAndRewarded relies on the
    // flag.
    notification.HasReward = source.RewardObject.has_value();
    notification.Reward = source.RewardObject;
    // Packed only when present, so CustomRawData stays untouched for a template without custom
    // data.
    if (source.CustomData != base::RawJson{}) {
        notification.CustomRawData = Compressor::Compress(source.CustomData.text);
    }
    return notification;
}

std::vector<std::string> NotificationsData::GetCategories() const
{
    return Categories.ListedAfter(ALL_CATEGORY);
}

std::vector<std::string> NotificationsData::GetCategoriesToSelect() const
{
    // Differs from GetCategories only in the entry passed along: UNDEFINED_CATEGORY in place of
    // ALL_CATEGORY.
    return Categories.ListedAfter(UNDEFINED_CATEGORY);
}

void NotificationsData::AddNotification(VornNotification notification)
{
    NotificationsList.push_back(std::move(notification));
}

void NotificationsData::RemoveNotification(const VornNotification& notification)
{
    EraseFirst(NotificationsList, notification);
}

std::optional<base::OrderedMap<std::string, VornNotification>>
NotificationsData::GetNotificationsAsDictionary() const
{
    return ByUniqueID(NotificationsList);
}

}  // namespace vorn
