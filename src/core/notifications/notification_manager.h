#pragma once

#include <optional>

#include "core/abstract_singleton.h"
#include "core/model/reminder_requests.h"
#include "services/notifications/notification_service.h"

namespace core {

/// Schedules the game's reminders, and those that the rules request. Without the player's
/// permission every request is dropped.
class NotificationManager : public AbstractSingleton<NotificationManager> {
public:
    /// The delay of the reminders of all that comes round daily.
    static constexpr float kDaySeconds = ReminderRequests::kDaySeconds;

    /// `General` has no text of its own: see `SentRepeatNotification`.
    void SendNotification(NotificationType notificationType, float triggerInSeconds,
                          bool cancel = false);
    void CancelNotification(NotificationType notificationType);

    /// Schedules the daily invitation to race online, once in a run of the game.
    void SentRepeatNotification();

private:
    void OnRegistered() override;
    engine::Routine PollService();
    void ReadSettings();
    bool IsAuthorised();

    /// As last read: what the player answers to a prompt counts from the next start.
    std::optional<services::NotificationPermission> settings;
    bool sendRepeatNotification = false;
};

/// The notification manager, which exists in every scene.
inline NotificationManager& Notifications()
{
    return NotificationManager::Required();
}

}  // namespace core
