/*
 * Shows the timed events as a list and one chosen event in detail. EventsWindow asks the events
 * module for the list when it is enabled, spawns a row per event and gives each row a callback
 * that leads to OnViewEvent. The list and the detail drawer take turns: one is switched off as the
 * other is switched on.
 */
#include "vorn/ui/events/events_window.h"

#include "engine/scene/template.h"
#include "vorn/core/config/avatar_utils.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/core/text/feature_texts.h"
#include "vorn/progression/events/events_module.h"
#include "vorn/ui/popups/popup_viewer.h"

namespace vorn {

REGISTER_COMPONENT(EventsScroller);
REGISTER_COMPONENT(EventSlot);
REGISTER_COMPONENT(EventDetailDrawer);
REGISTER_COMPONENT(EventsWindow);

void EventSlot::Display(const VornEvent& shown)
{
    event = shown;
    displayName.SetLiteral(shown.DisplayName);
    activeBack.SetActive(shown.IsRunning);
    inactiveBack.SetActive(!shown.IsRunning);
    locker.SetActive(!shown.IsRunning);
    // An event without a background of its own gets the default one, so a reused row does not keep
    // the picture of its previous event.
    const std::string background = AvatarUtils::GetBackgroundSprite(shown);
    backgroundIcon.SetSprite(background.empty() ? defaultSprite : background);
    DisplayDate();
}

void EventSlot::DisplayDate()
{
    // This runs on every late update, also before the row has been given an event.
    if (!event) return;
    if (event->IsRunning && event->EndDate) {
        date.SetLiteral(EventsUtils::GetEndDateNotification(*event->EndDate));
    } else if (!event->IsRunning && event->NextRunTime) {
        date.SetLiteral(EventsUtils::GetNextDateNotification(*event->NextRunTime));
    } else {
        // A running event without an end date, or a waiting one without a next start, shows no
        // date.
        date.SetLiteral("");
    }
}

void EventSlot::OnClickView()
{
    if (event) selectAction(*event);
}

void EventDetailDrawer::Draw(const VornEvent& event, base::Callback<> back)
{
    backAction = std::move(back);
    icon.SetSprite(AvatarUtils::GetIconSprite(event));
    displayName.SetLiteral(event.DisplayName);
    description.SetLiteral(event.Description);
}

void EventDetailDrawer::OnBackHandler()
{
    backAction();
}

void EventsWindow::OnBound()
{
    // Both pointers are used below without a check, so they have to be set before the window is
    // first enabled.
    Events = &VornModule::Get<VornEventsModule>();
    Templates = &VornScriptable::Get<EventsTemplates>();
}

void EventsWindow::OnEnable()
{
    // The window opens on the list even if it was closed on an event's details.
    scroller->Self().SetActive(true);
    eventDrawer->Self().SetActive(false);
    GetEventsList();
}

void EventsWindow::GetEventsList()
{
    // The list waits for the events in its place, rather than say that none is on.
    Events->GetEvents({activeOnly, byCategory},
                      scroller->Area().Read(Requests(), this, &EventsWindow::OnGetEvents));
}

void EventsWindow::OnGetEvents(const VornGetEventsResult& result)
{
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(scroller->Area(), result.Error);
    DisplayEvents(result.Events);
}

void EventsWindow::DisplayEvents(const std::vector<VornEvent>& events)
{
    scroller->HideAll();
    const auto& rows = scroller->Spawn(engine::Template::Load(Templates->EventSlot), events);
    for (const engine::Object& row : rows) {
        if (const auto slot = row.GetComponent<EventSlot>()) {
            // Rows come from a pool, so the callback is set again after every spawn.
            slot->SetSelectAction({this, [this](const VornEvent& event) { OnViewEvent(event); }});
        }
    }
}

void EventsWindow::OnViewEvent(const VornEvent& event)
{
    // The list is only hidden and keeps its rows, which lets OnBackFromDetail return to it without
    // a new request.
    scroller->Self().SetActive(false);
    eventDrawer->Self().SetActive(true);
    eventDrawer->Draw(event, {this, [this] { OnBackFromDetail(); }});
}

void EventsWindow::OnBackFromDetail()
{
    scroller->Self().SetActive(true);
    eventDrawer->Self().SetActive(false);
}

}  // namespace vorn
