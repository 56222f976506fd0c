/*
 * Keeps reminders as JSON in the preferences and shows those that are due when Poll is called.
 * Each method loads the list afresh and stores it after a change, with no copy held in between.
 * Poll can therefore call Schedule and Cancel while it walks its own loaded list.
 */
#include "services/notifications/local_notifications.h"

#include "base/clock.h"
#include "base/date_time.h"
#include "base/json.h"
#include "engine/storage/storage.h"
#include "services/shell/shell.h"

namespace services {
namespace {

constexpr std::string_view kPreference = "ScheduledNotifications";
constexpr double kLongestIntervalSeconds = 10 * 365 * 86400.0;

struct Pending {
    Notification notification;
    base::DateTime due;

    RECORD_FIELDS(notification, due)
};

std::vector<Pending> LoadSchedule()
{
    // Text that can't be parsed counts as an empty schedule.
    return base::FromJson<std::vector<Pending>>(engine::Prefs().GetString(kPreference, "[]"))
        .ValueOr({});
}

void StoreSchedule(const std::vector<Pending>& schedule)
{
    engine::Prefs().SetString(kPreference, base::ToJson(schedule));
}

bool Remove(std::vector<Pending>& schedule, std::string_view identifier)
{
    return std::erase_if(schedule, [&](const Pending& pending) {
               return pending.notification.identifier == identifier;
           }) > 0;
}

}  // namespace

void LocalNotifications::ReadPermission(base::Callback<NotificationPermission> answer)
{
    // A desktop never asks: its own settings mute a program.
    answer(NotificationPermission::Authorised);
}

bool LocalNotifications::Schedule(const Notification& notification)
{
    const double seconds = notification.intervalSeconds;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(seconds > 0 && seconds < kLongestIntervalSeconds)) return false;

    std::vector<Pending> schedule = LoadSchedule();
    // An identifier has one entry at most, so scheduling it again replaces the old time.
    Remove(schedule, notification.identifier);
    schedule.push_back({notification, base::UtcNow() + base::FromSeconds(seconds)});
    StoreSchedule(schedule);
    return true;
}

void LocalNotifications::Cancel(std::string_view identifier)
{
    if (auto schedule = LoadSchedule(); Remove(schedule, identifier)) StoreSchedule(schedule);
}

std::vector<Notification> LocalNotifications::Scheduled() const
{
    std::vector<Notification> notifications;
    for (Pending& pending : LoadSchedule()) {
        notifications.push_back(std::move(pending.notification));
    }
    return notifications;
}

void LocalNotifications::Poll()
{
    // False on the first Poll alone, when whatever is already due is dropped or rescheduled
    // without being shown.
    const bool gameWasRunning = std::exchange(polledBefore, true);
    for (const auto& [notification, due] : LoadSchedule()) {
        if (due > base::UtcNow()) continue;
        if (gameWasRunning) shell.ShowNotification(notification.title, notification.body);
        // A repeat counts from now and not from `due`: an hourly reminder due at 10:00 but polled
        // at 10:05 comes next at 11:05, and missed rounds are not made up. One whose interval
        // Schedule refuses is removed, as it would otherwise stay due at every Poll.
        if (!notification.repeats || !Schedule(notification)) Cancel(notification.identifier);
    }
}

}  // namespace services
