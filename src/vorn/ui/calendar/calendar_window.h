#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/load_area.h"
#include "engine/ui/text.h"
#include "vorn/core/records/calendar/calendar.h"
#include "vorn/core/records/calendar/results.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

class ICalendar;
class PurchaseButton;
class SimpleIcon;

/// The tab of one calendar: its name, icon, the days waiting to be collected, and the time left,
/// counted every frame.
class CalendarTitle : public IScrollableItem<CalendarInstance> {
public:
    using SelectAction = base::Callback<const CalendarInstance&, CalendarTitle&>;

    void Display(const CalendarInstance& calendar) override;
    void SetSelectionAction(SelectAction action) { selectAction = std::move(action); }
    ui::Toggle Toggle() const { return Self().As<ui::Toggle>(); }
    const std::optional<CalendarInstance>& Title() const { return title; }

private:
    void OnBound() override;
    void OnLateUpdate() override;
    void OnDisable() override { Toggle().SetOn(false); }

    ui::Text displayName;
    ui::Text notification;
    ui::Text badge;
    engine::Object lockObject;
    engine::Object badgeObject;
    ui::Image icon;
    std::optional<CalendarInstance> title;
    SelectAction selectAction;

    SCENE_FIELDS(displayName, notification, badge, lockObject, badgeObject, icon)
};

/// One day of a calendar: its number, its prize, and whether it was collected, missed or is today.
/// Only a day that can be collected can be chosen.
class CalendarSlot : public IScrollableItem<CalendarPosition> {
public:
    using SelectAction = base::Callback<const CalendarPosition&>;

    void Display(const CalendarPosition& position) override;
    void DrawReward(const std::optional<RewardObject>& reward);
    /// Switches the day on exactly when it is today.
    void CheckActive();
    void SetSelectionAction(SelectAction action) { selectAction = std::move(action); }
    ui::Toggle Toggle() const { return Self().As<ui::Toggle>(); }
    const std::optional<CalendarPosition>& Position() const { return position; }

private:
    void OnBound() override;
    void OnDisable() override { Toggle().SetOn(false); }

    ui::Text title;
    engine::Object rewarded;
    engine::Object missed;
    engine::Object active;
    engine::Ref<SimpleIcon> rewardDrawer;
    std::optional<CalendarPosition> position;
    SelectAction selectAction;

    SCENE_FIELDS(title, rewarded, missed, active, rewardDrawer)
};

class CalendarScroller : public PreloadScroller<CalendarPosition> {
    float DeltaToPreload() const override { return 0.7f; }
};

/// The calendars' tabs; an answer about a calendar changes its record by the calendar's id.
class CalendarTitleScroller : public PreloadScroller<CalendarInstance, &CalendarInstance::ID> {
    float DeltaToPreload() const override { return 0.7f; }
};

/// The player's reward calendars: a tab for each and, for the chosen one, its days. The server
/// says which day is today and which can be collected; the window collects a day, and buys a
/// calendar that opens only by purchase. Each time it is shown it reads the calendars again.
class CalendarWindow : public engine::Component {
public:
    void LoadAllCalendars();
    void DrawTitles(const std::vector<CalendarInstance>& calendars);
    void DrawInstance(CalendarInstance calendar);
    void DrawPosition(const CalendarPosition& position);
    void OnCollectClick();
    void PurchaseRequest(const std::string& code, int value);
    void CloseWindow() { Self().SetActive(false); }

    const std::optional<CalendarInstance>& CurrentCalendar() const { return currentCalendar; }
    const std::optional<CalendarPosition>& CurrentPosition() const { return currentPosition; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnGetCalendar(const VornGetAllCalendarsResult& result);
    void OnSelectTitle(const CalendarInstance& calendar, CalendarTitle& shownTitle);
    void OnSelectPosition(const CalendarPosition& position) { DrawPosition(position); }
    void OnRewardCollected(const std::string& calendarID, const VornPickupCalendarReward& result);
    void OnPurchaseCalendar(const VornPurchaseCalendarResult& result);
    /// The slots that show a day of the calendar drawn; the pool may hold more.
    std::vector<engine::Ref<CalendarSlot>> ShownSlots() const;

    ui::Text displayName;
    ui::Text description;
    ui::Image icon;
    ui::Button collectBtn;
    engine::Ref<PurchaseButton> purchaseBtn;
    engine::Ref<CalendarScroller> positionScroller;
    engine::Ref<CalendarTitleScroller> titleScroller;
    ui::ToggleGroup titleGroup;
    ui::ToggleGroup positionGroup;
    ui::LoadArea calendars;  ///< The place of the tabs and the days.
    ICalendar* Calendar = nullptr;
    std::optional<CalendarInstance> currentCalendar;
    std::optional<CalendarPosition> currentPosition;
    engine::Ref<CalendarTitle> currentTitle;

    SCENE_FIELDS(displayName, description, icon, collectBtn, purchaseBtn, positionScroller,
                 titleScroller, titleGroup, positionGroup, calendars)
    SCENE_OPERATIONS(OnCollectClick, CloseWindow)
};

}  // namespace vorn
