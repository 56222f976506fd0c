/*
 * Forwards event queries to the backend and repacks each reply into the module's own result
 * record, with failures reaching the same completion through FailWith. The reply handlers capture
 * only `done`, so a late reply touches no module state.
 */
#include "vorn/progression/events/events_module.h"

#include "vorn/progression/events/fab_events.h"

namespace vorn {

// Has to run before the first query, as the methods use this pointer without a null check. The
// module does not own it.
void VornEventsModule::Init()
{
    fabEvents = &FabExecuter::Get<FabEvents>();
}

void VornEventsModule::GetEvents(const VornGetEventsRequest& request,
                                 Completion<VornGetEventsResult> done)
{
    const auto onReply = [done](const FunctionGetVornEventsResult& reply) {
        Succeed(done, {.Events = reply.Events});
    };
    fabEvents->GetEventsList(request.ActiveOnly, request.ByCategory, onReply, FailWith(done));
}

void VornEventsModule::GetEventByID(const std::string& eventID, Completion<VornGetEventResult> done)
{
    const auto onReply = [done](const FunctionGetVornEventResult& reply) {
        Succeed(done, {.Event = reply.Event});
    };
    fabEvents->GetEventByID(eventID, onReply, FailWith(done));
}

void VornEventsModule::GetEventsBadge(const std::string& category, Completion<VornBadgeResult> done)
{
    const auto onReply = [done](const FunctionBadgeResult& reply) {
        Succeed(done, {.Count = reply.Count});
    };
    fabEvents->GetEventsBadge(category, onReply, FailWith(done));
}

}  // namespace vorn
