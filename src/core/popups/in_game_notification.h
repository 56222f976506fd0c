#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/notice.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/text.h"

namespace core {

enum class InGameNotificationType : std::int32_t;

/// The scene's one toast, which shows its message as plain text. A message that comes while
/// another shows is lost.
class InGameNotification : public ViewComponenet {
public:
    void SetNotification(std::string_view message);
    void SetNotification(InGameNotificationType type);
    static std::string_view GetNotificationText(InGameNotificationType type);

private:
    engine::Routine HideLater();

    ui::Text notificationText;
    float waitUntilHide = 2.5f;  ///< Seconds.

    SCENE_FIELDS(notificationText)
    OPTIONAL_SCENE_FIELDS(waitUntilHide)
};

/// Hands the message to the present scene's toast; a scene without screens has none.
void ShowToast(std::string_view message);
void ShowToast(InGameNotificationType type);

/// Plays the notice's sound, shows its toast and then raises its remedy.
void Tell(const Notice& notice);
/// Tells a verdict's notice, and answers whether the player may go on.
bool Allowed(const Verdict& verdict);

/// Whether a message given now would be seen: the present scene has a toast that shows nothing,
/// and no loading screen covers it.
bool ToastCanShow();

}  // namespace core
