/*
 * Schedules reminders through the running game's notification manager, moves the test clock and
 * compares the titles that reach the detached shell. The manager is driven directly, through
 * ReminderRequests, and against a service whose permission answer is held back. Reading the titles
 * also empties their list, so within a test the time spans add up while the titles do not.
 */
#include "core/notifications/notification_manager.h"

#include "services/notifications/local_notifications.h"
#include "services/platform.h"
#include "support/game_test.h"

namespace core {
namespace {

using namespace std::chrono_literals;
using services::NotificationPermission;
using testing::ElementsAre;

/// Answers about its permission only when told to.
struct AskingService : services::LocalNotifications {
    using LocalNotifications::LocalNotifications;

    void ReadPermission(base::Callback<NotificationPermission> given) override { answer = given; }
    void RequestPermission() override { ++prompts; }

    base::Callback<NotificationPermission> answer;
    int prompts = 0;
};

class NotificationTest : public support::GameTest {
protected:
    std::vector<std::string> ShownAfter(base::TimeSpan span)
    {
        // Moving the clock makes reminders fall due; the run of just over a second then gives the
        // game time to deliver them.
        Clock().Advance(span);
        RunSeconds(1.1f);
        return std::exchange(shell.notificationTitles, {});
    }

    services::Platform& platform = services::Platform::Current();
    // Initialised from platform, which must stay declared above it. The cast throws if the shell
    // is of another type.
    services::DetachedShell& shell = dynamic_cast<services::DetachedShell&>(*platform.shell);
};

TEST_F(NotificationTest, AReminderIsReplacedOrCancelledByItsType)
{
    Notifications().SendNotification(NotificationType::Courier, 60);
    Notifications().SendNotification(NotificationType::DailyBattle, 60);
    Notifications().SendNotification(NotificationType::RaceSeries, 7200);
    Notifications().SendNotification(NotificationType::RaceSeries, 3600, true);
    Notifications().CancelNotification(NotificationType::DailyBattle);

    EXPECT_THAT(ShownAfter(1min), ElementsAre("Your parts have arrived!"));
    EXPECT_THAT(ShownAfter(1h), ElementsAre("Race to Glory - Daily Race Series!"));
    // The replaced race reminder was due after 7200 seconds, so a further day without a title
    // shows that it is gone.
    EXPECT_THAT(ShownAfter(24h), ElementsAre());
}

TEST_F(NotificationTest, TheRulesRequestsAreTakenAsTheyCome)
{
    ReminderRequests::send(NotificationType::RaceSeries, 7200, false);
    ReminderRequests::send(NotificationType::RaceSeries, 3600, true);
    ReminderRequests::send(NotificationType::DailyBattle, 60, false);
    ReminderRequests::cancel(NotificationType::DailyBattle);

    EXPECT_THAT(ShownAfter(1h), ElementsAre("Race to Glory - Daily Race Series!"));
    EXPECT_THAT(ShownAfter(2h), ElementsAre());
}

TEST_F(NotificationTest, TheInvitationIsScheduledOnceAndRepeatsDaily)
{
    Notifications().SentRepeatNotification();
    EXPECT_THAT(ShownAfter(23h), ElementsAre());
    // Comes 23 hours into the wait and must neither restart it nor add a second reminder: exactly
    // one title follows an hour later.
    Notifications().SentRepeatNotification();
    EXPECT_EQ(ShownAfter(1h).size(), 1);
    EXPECT_EQ(ShownAfter(24h).size(), 1);
}

TEST_F(NotificationTest, OnlyAPermissionThatWasReadAsGrantedSchedules)
{
    platform.notifications = std::make_unique<AskingService>(shell);
    auto& service = dynamic_cast<AskingService&>(*platform.notifications);
    // The running manager has already dealt with the former service, so a new one is made that
    // reads its permission from the replacement.
    Notifications().Self().Destroy();
    RunFrames();
    Instantiate(R"(Item { Script.type: "NotificationManager" })");

    Notifications().SendNotification(NotificationType::Courier, 60);
    for (const auto refusal :
         {NotificationPermission::NotDetermined, NotificationPermission::Denied,
          NotificationPermission::Provisional}) {
        service.answer(refusal);
        Notifications().SendNotification(NotificationType::Courier, 60);
    }
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_EQ(service.prompts, 1);
}

}  // namespace
}  // namespace core
