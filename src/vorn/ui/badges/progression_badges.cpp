/*
 * Registers both progression badges and has the events badge read its category's count each time
 * it is enabled.
 */
#include "vorn/ui/badges/progression_badges.h"

#include "vorn/core/vorn_module.h"
#include "vorn/progression/events/events_module.h"

namespace vorn {

REGISTER_COMPONENT(BattlePassBadge);
REGISTER_COMPONENT(EventsBadge);

void EventsBadge::OnBound()
{
    Events = &VornModule::Get<VornEventsModule>();
}

void EventsBadge::OnEnable()
{
    // Clears the count of the last showing, so a failed read leaves 0.
    UpdateCount(0);
    Events->GetEventsBadge(category, {this, [this](const VornBadgeResult& result) {
                                          if (result.IsSuccess) UpdateCount(result.Count);
                                      }});
}

}  // namespace vorn
