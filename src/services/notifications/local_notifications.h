#pragma once

#include <vector>

#include "services/notifications/notification_service.h"

namespace services {

class Shell;

/// Shows reminders on the desktop while the game runs. The schedule is kept in the preferences,
/// so it outlasts a restart; a reminder that fell due while the game was closed is not shown.
class LocalNotifications : public NotificationService {
public:
    explicit LocalNotifications(Shell& shell) : shell(shell) {}

    void ReadPermission(base::Callback<NotificationPermission> answer) override;
    void RequestPermission() override {}
    bool Schedule(const Notification& notification) override;
    void Cancel(std::string_view identifier) override;
    std::vector<Notification> Scheduled() const override;
    void Poll() override;

private:
    Shell& shell;
    bool polledBefore = false;
};

}  // namespace services
