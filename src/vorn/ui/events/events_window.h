#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "vorn/core/records/events/event.h"
#include "vorn/core/records/events/results.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

class IEventsModule;
struct EventsTemplates;

/// The pooled list of the events.
class EventsScroller : public PreloadScroller<VornEvent> {
protected:
    float DeltaToPreload() const override { return 0.7f; }
};

/// One event of the list: its name and picture, whether it runs, and the time to its end or to its
/// next start, counted down every frame.
class EventSlot : public IScrollableItem<VornEvent> {
public:
    void Display(const VornEvent& shown) override;
    void SetSelectAction(base::Callback<const VornEvent&> action)
    {
        selectAction = std::move(action);
    }
    /// The row's view button.
    void OnClickView();
    const std::optional<VornEvent>& Event() const { return event; }

private:
    void OnLateUpdate() override { DisplayDate(); }
    void DisplayDate();

    ui::Image backgroundIcon;
    ui::Text displayName;
    ui::Text date;
    engine::Object activeBack;
    engine::Object inactiveBack;
    engine::Object locker;
    std::string defaultSprite;
    std::optional<VornEvent> event;
    base::Callback<const VornEvent&> selectAction;

    SCENE_FIELDS(backgroundIcon, displayName, date, activeBack, inactiveBack, locker)
    OPTIONAL_SCENE_FIELDS(defaultSprite)
    SCENE_OPERATIONS(OnClickView)
};

/// One event at full size, in place of the list.
class EventDetailDrawer : public engine::Component {
public:
    void Draw(const VornEvent& event, base::Callback<> backAction);
    /// The drawer's back button.
    void OnBackHandler();

private:
    ui::Image icon;
    ui::Text displayName;
    ui::Text description;
    base::Callback<> backAction;

    SCENE_FIELDS(icon, displayName, description)
    SCENE_OPERATIONS(OnBackHandler)
};

/// The timed events of one category, or of all, fetched each time the window opens. A row opens
/// the event's details.
class EventsWindow : public engine::Component {
public:
    void GetEventsList();
    void DisplayEvents(const std::vector<VornEvent>& events);
    void OnViewEvent(const VornEvent& event);
    void OnBackFromDetail();
    void CloseWindow() { Self().SetActive(false); }

private:
    void OnBound() override;
    void OnEnable() override;
    void OnGetEvents(const VornGetEventsResult& result);

    engine::Ref<EventsScroller> scroller;
    engine::Ref<EventDetailDrawer> eventDrawer;
    bool activeOnly = false;
    std::string byCategory;
    IEventsModule* Events = nullptr;
    const EventsTemplates* Templates = nullptr;

    SCENE_FIELDS(scroller, eventDrawer)
    OPTIONAL_SCENE_FIELDS(activeOnly, byCategory)
    SCENE_OPERATIONS(CloseWindow)
};

}  // namespace vorn
