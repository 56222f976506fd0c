#include "core/model/stored_time.h"
#include "core/model/timer_type.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/widgets/timer.h"
#include "menu/model/views.h"
#include "modes/model/special_events/special_event_rules.h"
#include "modes/model/special_events/special_events_data.h"
#include "modes/model/views.h"
#include "services/localization/localization.h"

namespace modes {

/// Keeps a special event going while the hub is open, and counts down to its start or its end.
class SpecialEventsManager : public engine::Component {
private:
    /// Not OnStart: the hub may open the event's screen in its own.
    void OnCreate() override { CheckEventStatus(); }
    void OnApplicationPause(bool paused) override;
    void CheckEventStatus();
    void AsignSpecialEventButtons();

    engine::Ref<core::Timer> timer;
    ui::Text startEndText;

    SCENE_FIELDS(timer, startEndText)
};

REGISTER_COMPONENT(SpecialEventsManager);

namespace {

using core::ViewNameType;

/// Nothing may stay on show of an event that has been replaced.
void ForgetOldEvent()
{
    core::UIManager& views = core::Views();
    for (const ViewNameType popup :
         {menu::views::SpecialEventsClaimCarPopup, menu::views::SpecialEventsWonAllCarsPopup}) {
        if (views.GetView(popup)->IsActive()) views.Hide(popup);
    }
    if (views.GetView(modes::views::SpecialEventsMain)->IsActive()) {
        views.Show(modes::views::SpecialEventsMain);
    }
}

}  // namespace

void SpecialEventsManager::OnApplicationPause(bool paused)
{
    if (!paused) CheckEventStatus();
}

void SpecialEventsManager::CheckEventStatus()
{
    if (AdvanceSpecialEvent()) ForgetOldEvent();
    AsignSpecialEventButtons();
}

void SpecialEventsManager::AsignSpecialEventButtons()
{
    const SpecialEventsData& event = *core::Player().GetSpecialEventsData();
    const bool waiting = event.status == SpecialEventsStatus::WaitForStart;
    startEndText.SetText(services::Localize(waiting ? "Start in" : "End in") + ":");
    timer->SetTimer(core::SecondsUntil(event.finishDate), core::TimerType::None,
                    {this, &SpecialEventsManager::CheckEventStatus});
}

}  // namespace modes
