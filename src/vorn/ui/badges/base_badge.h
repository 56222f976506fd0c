#pragma once

#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "engine/ui/text.h"
#include "vorn/ui/badges/badge_update_type.h"

namespace vorn {

class ICalendar;
class IFriends;
class INotificationCenter;
class IVornChat;
struct VornBadgeResult;

/// A count over a menu icon or a tab, drawn on a background that shows only while the count is
/// above 0. Each kind asks one module for its count when it appears; those set to update with an
/// interval ask again at that interval while they are enabled. A failed read keeps the last count.
class BaseBadge : public engine::Component {
public:
    /// Draws nothing when the badge has no background; a badge without a number shows only that.
    void UpdateCount(int count) const;
    /// Does nothing unless the badge is set to update with an interval. The first tick comes one
    /// interval after the start.
    void StartUpdateInterval();
    void StopUpdateInterval();

protected:
    /// One tick of the interval.
    virtual void OnUpdateInterval() {}
    void OnDisable() override { StopUpdateInterval(); }

    ui::Text count;
    engine::Object back;
    BadgeUpdateType updateLogic = BadgeUpdateType::UPDATE_ONCE;
    int intervalMiliseconds = 1000;

private:
    engine::Routine Loop();

    bool ActiveUpdate = false;
    engine::RoutineHandle loop;

    OPTIONAL_SCENE_FIELDS(count, back, updateLogic, intervalMiliseconds)
};

/// A count that its owner sets.
class ManualUpdateBadge : public BaseBadge {
public:
    void UpdateManual(int value) const { UpdateCount(value); }
};

/// Days of the reward calendars that wait to be collected. It reads again whenever a calendar
/// changes: a day collected, or a calendar granted, bought or started afresh.
class CalendarBadge : public BaseBadge {
private:
    void OnBound() override;
    void OnEnable() override;
    void Ask();

    ICalendar* Calendar = nullptr;
};

/// Friend requests that wait for the player.
class FriendsBadge : public BaseBadge {
private:
    void OnBound() override;
    void OnEnable() override;
    void OnUpdateInterval() override { Ask(); }
    void Ask();

    IFriends* Friends = nullptr;
};

/// Unread notifications and unread private messages together.
class NotificationBadge : public BaseBadge {
private:
    void OnBound() override;
    void OnEnable() override;
    void AskNotifications();
    void AskDialogs();
    void Draw() const { UpdateCount(NotificationsCount + DialogsCount); }

    INotificationCenter* Notifications = nullptr;
    IVornChat* Chat = nullptr;
    int NotificationsCount = 0;
    int DialogsCount = 0;
};

/// Unread private messages.
class UnreadMessageBadge : public BaseBadge {
private:
    void OnBound() override;
    void OnEnable() override;
    void Ask();

    IVornChat* VornChat = nullptr;
};

}  // namespace vorn
