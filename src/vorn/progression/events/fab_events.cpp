/*
 * Sends each event query to its cloud function through Execute and hands the callbacks on
 * untouched.
 */
#include "vorn/progression/events/fab_events.h"

namespace vorn {

// Both filters are sent even when activeOnly is false or the category is empty. The filtering is
// left to the backend: the reply is not narrowed here.
void FabEvents::GetEventsList(bool activeOnly, const std::string& category,
                              Completion<FunctionGetVornEventsResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetVornEventsMethod, {.ActiveOnly = activeOnly, .ByCategory = category},
            onReply, onFailed);
}

void FabEvents::GetEventByID(const std::string& eventID,
                             Completion<FunctionGetVornEventResult> onReply, OnFailed onFailed)
{
    Execute(AzureFunctions::GetVornEventByIDMethod, {.EventID = eventID}, onReply, onFailed);
}

void FabEvents::GetEventsBadge(const std::string& category, Completion<FunctionBadgeResult> onReply,
                               OnFailed onFailed)
{
    Execute(AzureFunctions::GetEventBadgeMethod, {.ByCategory = category}, onReply, onFailed);
}

}  // namespace vorn
