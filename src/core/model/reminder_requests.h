#pragma once

#include "base/enum_names.h"
#include "base/event.h"

namespace core {

/// The kinds of reminder. The name is the identifier, so a new one replaces the last of its kind.
NAMED_ENUM(NotificationType, AdOffer, DailyReward, SpecialEvent, RaceSeries, DailyBattle, Courier,
           General);

/// How the rules ask for reminders, which they do not schedule themselves: the notification
/// manager takes every request from its start, at once, and without one a request is dropped.
struct ReminderRequests {
    /// The delay of the reminders of all that comes round daily.
    static constexpr float kDaySeconds = 86400;

    /// A reminder of that kind in so many seconds; true first cancels the one still waiting.
    static inline base::Event<NotificationType, float, bool> send;
    static inline base::Event<NotificationType> cancel;
};

}  // namespace core
