/*
 * Passes reminder requests on to the platform's notification service, with texts chosen by kind.
 * Registration subscribes to the request events, asks for the current permission and starts a
 * routine that polls the service about once a second. A send needs both a granted permission and a
 * text for its kind, and is scheduled under the name of that kind; a cancel uses the same name and
 * skips the permission check. The daily invitation takes a separate path, with a random text and a
 * flag against repeats.
 */
#include "core/notifications/notification_manager.h"

#include <map>

#include "base/random.h"
#include "services/platform.h"

namespace core {
namespace {

using services::NotificationPermission;

struct NotificationData {
    const char* title;
    const char* description;
};

constexpr NotificationData kCollectReward = {
    "Daily Reward: Collect Your Daily Reward!",
    "Rev your engines and grab your daily reward! Race on, champion!🏁🏎💨"};

// A kind missing here, as General is, cannot be sent by `SendNotification`.
const std::map<NotificationType, NotificationData> notificationData = {
    {NotificationType::AdOffer, kCollectReward},
    {NotificationType::DailyReward, kCollectReward},
    {NotificationType::SpecialEvent,
     {"Rev Up for a Special Event!",
      "Attention, racers! A new and car racing event is now live in the game. Hit the drag "
      "strip now!🚀🏁🏎"}},
    {NotificationType::RaceSeries,
     {"Race to Glory - Daily Race Series!",
      "Ladies and gentlemen, start your engines! The daily race series has been reset, Get "
      "ready for some high-octane action!🏎🏁💨"}},
    {NotificationType::DailyBattle,
     {"Daily Battle Races Reset: Time to Dominate!",
      "Calling all champions! The daily battle races have reset, and the competition is "
      "heating up once again. Rev your engines and race to victory!🏁🏎💥"}},
    {NotificationType::Courier,
     {"Your parts have arrived!",
      "Your high-performance parts have arrived! The courier is at your doorstep with a "
      "package that will turbocharge your ride. It's time to unleash the beast!📦🏎💨"}},
};

constexpr NotificationData repeatNotificationsData[] = {
    {"Race Against the World!",
     "The track is hot, and the competition is waiting! Whether it's facing off against "
     "online players or challenging your friends!🏁🏎🌐"},
    {"Ready to Race Online?",
     "Get in the driver's seat and challenge the world! It's time to prove your skills on "
     "the drag strip, against online players or even take on your friends.🌐🏎🏁"},
};

services::NotificationService& Service()
{
    return *services::Platform::Current().notifications;
}

}  // namespace

REGISTER_COMPONENT(NotificationManager);

void NotificationManager::OnRegistered()
{
    ReminderRequests::send.Add({this, &NotificationManager::SendNotification});
    ReminderRequests::cancel.Add({this, &NotificationManager::CancelNotification});
    ReadSettings();
    StartRoutine(PollService());
}

engine::Routine NotificationManager::PollService()
{
    for (;;) {
        Service().Poll();
        co_await engine::RealSeconds(1);
    }
}

void NotificationManager::ReadSettings()
{
    Service().ReadPermission({this, [this](NotificationPermission read) { settings = read; }});
}

bool NotificationManager::IsAuthorised()
{
    // No permission has been read yet, so ask again and turn this request down; a later call can
    // succeed once the callback has filled `settings`.
    if (!settings) {
        ReadSettings();
        return false;
    }
    // Asking does not itself update `settings`, so the call that requests permission still returns
    // false, and so do later ones while the value stays NotDetermined.
    if (settings == NotificationPermission::NotDetermined) Service().RequestPermission();
    return settings == NotificationPermission::Authorised;
}

void NotificationManager::SendNotification(NotificationType notificationType,
                                           float triggerInSeconds, bool cancel)
{
    const auto texts = notificationData.find(notificationType);
    if (!IsAuthorised() || texts == notificationData.end()) return;
    // Runs after the checks, so a request that is turned down leaves the waiting reminder of its
    // kind in place.
    if (cancel) CancelNotification(notificationType);
    Service().Schedule({.identifier = fmt::to_string(notificationType),
                        .title = texts->second.title,
                        .body = texts->second.description,
                        .intervalSeconds = triggerInSeconds});
}

void NotificationManager::CancelNotification(NotificationType notificationType)
{
    // Has to give the same text as the identifier used for scheduling, or the reminder would not
    // be matched.
    Service().Cancel(base::EnumName(notificationType));
}

void NotificationManager::SentRepeatNotification()
{
    if (sendRepeatNotification || !IsAuthorised()) return;
    const NotificationData& texts = base::RandomElement(repeatNotificationsData);
    // The flag takes the result of scheduling, so a false result leaves the next call free to try
    // again.
    sendRepeatNotification =
        Service().Schedule({.identifier = fmt::to_string(NotificationType::General),
                            .title = texts.title,
                            .body = texts.description,
                            .intervalSeconds = kDaySeconds,
                            .repeats = true});
}

}  // namespace core
