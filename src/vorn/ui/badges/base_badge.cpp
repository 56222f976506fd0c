/*
 * Reads counts from the calendar, friends, notification and chat modules and draws them on badges.
 * Each badge tied to a module fetches it in OnBound, asks for its count in OnEnable and asks again
 * when an event it listens to fires. Every answer that succeeds ends in BaseBadge::UpdateCount,
 * which does the drawing. The optional interval loop lives in the base class and reaches a badge
 * through OnUpdateInterval.
 */
#include "vorn/ui/badges/base_badge.h"

#include <string>

#include "vorn/core/vorn_module.h"
#include "vorn/modules/chat/chat_module.h"
#include "vorn/modules/friends/friends_module.h"
#include "vorn/modules/notifications/notification_module.h"
#include "vorn/progression/calendar/calendar_module.h"

namespace vorn {

REGISTER_COMPONENT(BaseBadge);
REGISTER_COMPONENT(ManualUpdateBadge);
REGISTER_COMPONENT(CalendarBadge);
REGISTER_COMPONENT(FriendsBadge);
REGISTER_COMPONENT(NotificationBadge);
REGISTER_COMPONENT(UnreadMessageBadge);

void BaseBadge::UpdateCount(int value) const
{
    if (!back) return;
    // A count of 3 shows the background and "3"; 0 or less hides the background, though the text
    // is still written.
    back.SetActive(value > 0);
    if (count) count.SetText(std::to_string(value));
}

void BaseBadge::StartUpdateInterval()
{
    if (updateLogic != BadgeUpdateType::UPDATE_WITH_INTERVAL) return;
    // Set before the routine starts, because Loop ends at once if it finds the flag false.
    ActiveUpdate = true;
    // One loop at a time, also when the badge comes back within an interval.
    loop.Stop();
    loop = StartRoutine(Loop());
}

void BaseBadge::StopUpdateInterval()
{
    ActiveUpdate = false;
    loop.Stop();
}

engine::Routine BaseBadge::Loop()
{
    while (ActiveUpdate) {
        // The cast comes before the division to keep fractions: 1500 gives 1.5 seconds, where
        // integer division would give 1. The flag is not tested between the wait and the tick, so
        // StopUpdateInterval stops the handle as well.
        co_await engine::RealSeconds(static_cast<float>(intervalMiliseconds) / 1000);
        OnUpdateInterval();
    }
}

void CalendarBadge::OnBound()
{
    Calendar = &VornModule::Get<VornCalendarModule>();
}

void CalendarBadge::OnEnable()
{
    // The events carry different argument types, and a generic lambda fits them all.
    const auto askAgain = [this](const auto&) { Ask(); };
    Calendar->OnRewardCollected.Add({WhileEnabled(), askAgain});
    Calendar->OnCalendarGranted.Add({WhileEnabled(), askAgain});
    Calendar->OnCalendarPurchased.Add({WhileEnabled(), askAgain});
    Calendar->OnCalendarReseted.Add({WhileEnabled(), askAgain});
    // Clears the count from the last showing; if the read then fails, the badge stays at 0.
    UpdateCount(0);
    Ask();
}

void CalendarBadge::Ask()
{
    Calendar->GetCalendarBadge({this, [this](const VornBadgeResult& result) {
                                    if (result.IsSuccess) UpdateCount(result.Count);
                                }});
}

void FriendsBadge::OnBound()
{
    // Hidden only once, at binding. When the badge is enabled again, it shows its last count until
    // the new answer arrives.
    if (back) back.SetActive(false);
    Friends = &VornModule::Get<VornFriendsModule>();
}

void FriendsBadge::OnEnable()
{
    Ask();
    const auto askAgain = [this](const std::string&) { Ask(); };
    Friends->OnFriendAccepted.Add({WhileEnabled(), askAgain});
    Friends->OnFriendDeclined.Add({WhileEnabled(), askAgain});
    // The loop waits before its first tick, so the Ask above supplies the count until then. The
    // base OnDisable ends the loop.
    StartUpdateInterval();
}

void FriendsBadge::Ask()
{
    Friends->GetFriendsBadge({this, [this](const VornBadgeResult& result) {
                                  if (result.IsSuccess) UpdateCount(result.Count);
                              }});
}

void NotificationBadge::OnBound()
{
    Notifications = &VornModule::Get<VornNotificationModule>();
    Chat = &VornModule::Get<VornChatModule>();
}

void NotificationBadge::OnEnable()
{
    const auto askNotifications = [this](const auto&) { AskNotifications(); };
    Notifications->OnRewardCollected.Add({WhileEnabled(), askNotifications});
    Notifications->OnReadNotification.Add({WhileEnabled(), askNotifications});
    // Clearing unread messages changes only the dialog part of the sum, so the notifications are
    // not read again.
    Chat->OnUnreadMessageClear.Add(
        {WhileEnabled(), [this](const ChatDialogEntry&) { AskDialogs(); }});
    UpdateCount(0);
    AskNotifications();
    AskDialogs();
}

void NotificationBadge::AskNotifications()
{
    Notifications->GetNotificationBadge({this, [this](const VornBadgeResult& result) {
                                             if (!result.IsSuccess) return;
                                             // The two parts are stored apart so that either
                                             // answer can redraw the sum alone: with 3 dialogs
                                             // known, a new count of 2 draws 5.
                                             NotificationsCount = result.Count;
                                             Draw();
                                         }});
}

void NotificationBadge::AskDialogs()
{
    Chat->GetProfileDialogBadge({this, [this](const VornBadgeResult& result) {
                                     if (!result.IsSuccess) return;
                                     DialogsCount = result.Count;
                                     Draw();
                                 }});
}

void UnreadMessageBadge::OnBound()
{
    if (back) back.SetActive(false);
    VornChat = &VornModule::Get<VornChatModule>();
}

void UnreadMessageBadge::OnEnable()
{
    Ask();
    VornChat->OnUnreadMessageClear.Add({WhileEnabled(), [this](const ChatDialogEntry&) { Ask(); }});
}

void UnreadMessageBadge::Ask()
{
    VornChat->GetProfileDialogBadge({this, [this](const VornBadgeResult& result) {
                                         if (result.IsSuccess) UpdateCount(result.Count);
                                     }});
}

}  // namespace vorn
