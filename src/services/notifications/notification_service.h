#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/record.h"

namespace services {

enum class NotificationPermission { NotDetermined, Denied, Authorised, Provisional };

struct Notification {
    std::string identifier;
    std::string title;
    std::string body;
    double intervalSeconds = 0;  ///< Until it is shown, and between the shows of a repeating one.
    bool repeats = false;

    RECORD_FIELDS(identifier, title, body, intervalSeconds, repeats)
};

/// Reminders that the device shows later, outside the game's window.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// The answer may come at once or on a later frame.
    virtual void ReadPermission(base::Callback<NotificationPermission> answer) = 0;
    virtual void RequestPermission() = 0;

    /// Replaces a scheduled notification of the same identifier. False if it was refused.
    virtual bool Schedule(const Notification& notification) = 0;
    virtual void Cancel(std::string_view identifier) = 0;
    virtual std::vector<Notification> Scheduled() const = 0;

    /// Called every few seconds at least, for a service that has no timer of its own.
    virtual void Poll() {}
};

}  // namespace services
