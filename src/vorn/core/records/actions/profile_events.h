#pragma once

#include <string>

#include "base/enum_names.h"
#include "base/record.h"
#include "vorn/core/records/actions/stored_event.h"

namespace vorn {

/// What a profile action does.
NAMED_ENUM(ProfileEventType, SET_CUSTOM_DATA, UPDATE_STATISTIC_VALUE, ADD_STATISTIC_VALUE,
           GRANT_SPECIAL_OFFER, EXECUTE_FUNCTION, ADD_ACHIEVEMENT_POINT, GRANT_CALENDAR_INSTANCE,
           SEND_NOTIFICATION, GRANT_AVATAR, CONVERT_STATISTIC_TO_EXP);

/// An action that the backend runs for a profile, for example on reaching a level.
using ProfileEvent = StoredEvent<ProfileEventType>;
using ProfileEventContainer = EventContainer<ProfileEvent>;

/// The content of SET_CUSTOM_DATA.
struct ProfileSetCustomDataEvent : ProfileEvent {
    std::string DataKey;
    std::string DataValue;

    DERIVED_RECORD_FIELDS(ProfileEvent, DataKey, DataValue)
};

/// The content of UPDATE_STATISTIC_VALUE.
struct ProfileUpdateStatisticEvent : ProfileEvent {
    std::string StatisticName;
    int StatisticValue = 0;

    DERIVED_RECORD_FIELDS(ProfileEvent, StatisticName, StatisticValue)
};

/// The content of ADD_STATISTIC_VALUE.
struct ProfileAddStatisticEvent : ProfileEvent {
    std::string StatisticName;
    int StatisticValue = 0;

    DERIVED_RECORD_FIELDS(ProfileEvent, StatisticName, StatisticValue)
};

/// The content of GRANT_SPECIAL_OFFER.
struct ProfileGrantSpefialOfferEvent : ProfileEvent {
    std::string SpecialOfferItemID;

    DERIVED_RECORD_FIELDS(ProfileEvent, SpecialOfferItemID)
};

/// The content of EXECUTE_FUNCTION.
struct ProfileExecuteFunctionEvent : ProfileEvent {
    std::string FunctionName;
    std::string RequestRaw;  ///< JSON text.

    DERIVED_RECORD_FIELDS(ProfileEvent, FunctionName, RequestRaw)
};

/// The content of ADD_ACHIEVEMENT_POINT.
struct ProfileAddAchievementPointEvent : ProfileEvent {
    std::string AchievementID;
    int Points = 0;

    DERIVED_RECORD_FIELDS(ProfileEvent, AchievementID, Points)
};

/// The content of GRANT_CALENDAR_INSTANCE.
struct ProfileGrantCalendarEvent : ProfileEvent {
    std::string CalendarID;

    DERIVED_RECORD_FIELDS(ProfileEvent, CalendarID)
};

/// The content of SEND_NOTIFICATION.
struct ProfileSendNotificationEvent : ProfileEvent {
    std::string NotificationID;

    DERIVED_RECORD_FIELDS(ProfileEvent, NotificationID)
};

/// The content of GRANT_AVATAR.
struct ProfileGrantAvatarEvent : ProfileEvent {
    std::string AvatarID;

    DERIVED_RECORD_FIELDS(ProfileEvent, AvatarID)
};

/// The content of CONVERT_STATISTIC_TO_EXP.
struct ProfileConvertStatisticToExpEvent : ProfileEvent {
    std::string StatisticName;

    DERIVED_RECORD_FIELDS(ProfileEvent, StatisticName)
};

}  // namespace vorn
