/*
 * Times a press on the button it sits on: pointer events set and clear IsDown, and each late
 * update compares the real clock with the time of the press.
 */
#include "vorn/ui/widgets/long_click_trigger.h"

#include "engine/time/time.h"
#include "engine/ui/button.h"

namespace vorn {

REGISTER_COMPONENT(LongClickTrigger);

void LongClickTrigger::OnEnable()
{
    const auto control = Self().As<ui::Button>();
    control.OnPointerDown().Add({WhileEnabled(), [this] {
                                     IsDown = true;
                                     LastDownTime = engine::time::RealNow();
                                 }});
    control.OnPointerUp().Add({WhileEnabled(), [this] { IsDown = false; }});
}

void LongClickTrigger::OnLateUpdate()
{
    if (!IsDown || engine::time::RealNow() <= LastDownTime + longClickSeconds) return;
    // Cleared before the event is raised, so a hold that goes on does not raise it again on the
    // next frame.
    IsDown = false;
    OnLongClick();
}

}  // namespace vorn
