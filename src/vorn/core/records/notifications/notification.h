#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "base/record.h"
#include "vorn/core/records/common/categories.h"
#include "vorn/core/records/common/time_to_live.h"
#include "vorn/core/records/custom_data/custom_data.h"
#include "vorn/core/records/custom_data/custom_data_bases.h"
#include "vorn/core/records/json/json_plugin.h"
#include "vorn/core/records/rewards/reward.h"

namespace vorn {

/// To whom a notification is addressed.
NAMED_ENUM(NotificationTarget, PROFILE, GLOBAL);

/// Which notifications a query asks for.
NAMED_ENUM(NotificationRequest, PROFILE, GLOBAL);

/// What a sender fills in to notify one profile.
struct ProfileNotificationTemplate {
    std::string Title;
    std::string Message;
    std::optional<vorn::RewardObject> RewardObject;
    base::RawJson CustomData;  ///< The fields of a VornNotificationCustomData class, or null.

    template <std::derived_from<VornNotificationCustomData> T>
    void SetCustomData(const T& data)
    {
        CustomData = base::RawJson{JsonPlugin::ToJson(data)};
    }

    RECORD_FIELDS(Title, Message, RewardObject, CustomData)
};

/// One entry of the inbox.
struct VornNotification : ICustomData<VornNotificationCustomData, CustomDataForm::Packed> {
    std::string ID;
    std::string InstanceID;  ///< Names it when it is read, claimed or removed.
    base::DateTime CreatedDate;
    std::string Title;
    std::string Message;
    std::string Category;
    std::string ExternalURL;
    bool Read = false;
    NotificationTarget Target = NotificationTarget::PROFILE;
    bool HasReward = false;
    bool VisibleForNewPlayer = false;
    bool Rewarded = false;
    std::optional<RewardObject> Reward;

    /// Nothing is left to do with it, so it may be removed.
    bool ReadAndRewarded() const { return Read && (Rewarded || !HasReward); }

    static VornNotification FromRewardDelivery(const RewardDelivery& delivery, RewardObject reward);
    static VornNotification FromProfileTemplate(const ProfileNotificationTemplate& source);

    RECORD_FIELDS(ID, InstanceID, CreatedDate, Title, Message, Category, ExternalURL, Read, Target,
                  HasReward, VisibleForNewPlayer, Rewarded, Reward, CustomDataClassName,
                  CustomRawData)
};

/// The backend's notification configuration.
struct NotificationsData {
    static constexpr char ALL_CATEGORY[] = "ALL";
    static constexpr char UNDEFINED_CATEGORY[] = "undefined";
    static constexpr int MAX_NOTIFICATIONS_LENGTH = 100;

    vorn::Categories Categories;
    std::vector<VornNotification> NotificationsList;  ///< The global notifications.
    VornTTL TTL = VornTTL::NEVER_EXPIRED;
    std::optional<int> NotificationSecondsTTL;

    std::vector<std::string> GetCategories() const;
    std::vector<std::string> GetCategoriesToSelect() const;
    void SetCategories(vorn::Categories categories) { Categories = std::move(categories); }

    void AddNotification(VornNotification notification);
    void RemoveNotification(const VornNotification& notification);
    std::vector<VornNotification>& GetNotifications() { return NotificationsList; }
    /// None when two notifications share an id, which is a configuration error.
    std::optional<base::OrderedMap<std::string, VornNotification>> GetNotificationsAsDictionary()
        const;
    int GetTTL() const { return LifetimeSeconds(TTL, NotificationSecondsTTL); }

    RECORD_FIELDS(Categories, NotificationsList, TTL, NotificationSecondsTTL)
};

}  // namespace vorn
