#pragma once

#include <memory>
#include <string_view>

#include "services/analytics/analytics.h"
#include "services/notifications/notification_service.h"
#include "services/shell/links.h"
#include "services/shell/shell.h"

namespace services {

/// The device's services, as the game sees them. The newest live platform is the current one;
/// they must be destroyed in reverse order. It keeps its files in the current storage.
class Platform {
public:
    explicit Platform(std::unique_ptr<Shell> shell);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    static Platform& Current();

    const std::unique_ptr<Shell> shell;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<NotificationService> notifications;
    LinkSettings links;

private:
    Platform* outer;
};

const LinkSettings& Links();

/// An empty address opens nothing.
void OpenLink(std::string_view address);

void CopyToClipboard(std::string_view text);

/// Asks the player, inside the game, what they think of it.
void RequestReview();

}  // namespace services
