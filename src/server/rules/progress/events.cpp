#include "server/rules/call.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "vorn/core/records/common/lists.h"
#include "vorn/core/records/events/functions.h"

namespace server {
namespace {

using vorn::EventsData;
using vorn::VornEvent;

base::TimeSpan LengthOf(const TimedEvent& event)
{
    if (event.DurationType == vorn::EventDurationType::ONE_SHOT) return {};
    return std::chrono::seconds(event.DurationInSeconds > 0 ? event.DurationInSeconds
                                                            : EventsData::DefaultDurationInSeconds);
}

/// The event as it stands at this moment: running or not, with its last and next run.
VornEvent Show(const TimedEvent& event, base::DateTime now)
{
    VornEvent shown{.ID = event.ID,
                    .DisplayName = event.DisplayName,
                    .Description = event.Description,
                    .CronExpression = event.CronExpression,
                    .Category = event.Category};
    shown.CustomDataClassName = event.CustomDataClassName;
    shown.CustomRawData = event.CustomRawData;

    std::optional<base::DateTime> start;
    std::optional<base::DateTime> end;
    if (event.schedule) {
        start = event.schedule->LastAtOrBefore(now);
        if (start) end = *start + LengthOf(event);
        shown.NextRunTime = event.schedule->NextAfter(now);
    } else if (event.StartDate <= now) {
        start = event.StartDate;
        end = event.EndDate;
    } else {
        shown.NextRunTime = event.StartDate;
    }
    if (start) {
        shown.InstanceID = fmt::format("{}-{}", event.ID, start->Format("yyyyMMddHHmm"));
        shown.LastRunTime = start;
        shown.StartDate = start;
        shown.EndDate = end;
        shown.IsRunning = now < *end;
    }
    return shown;
}

bool InCategory(const TimedEvent& event, const std::string& category)
{
    return category.empty() || category == EventsData::ALL_CATEGORY || category == event.Category;
}

std::vector<VornEvent> EventsOf(const Call& call, const vorn::FunctionGetVornEventsRequest& request)
{
    std::vector<VornEvent> events;
    for (const TimedEvent& event : call.title.events.Events) {
        if (!InCategory(event, request.ByCategory)) continue;
        VornEvent shown = Show(event, call.now);
        if (shown.IsRunning || !request.ActiveOnly) events.push_back(std::move(shown));
    }
    return events;
}

vorn::FunctionGetVornEventsResult GetEvents(const Call& call,
                                            const vorn::FunctionGetVornEventsRequest& request)
{
    return {EventsOf(call, request)};
}

vorn::FunctionGetVornEventResult GetEvent(const Call& call,
                                          const vorn::FunctionGetVornEventRequest& request)
{
    const auto* event = vorn::FindBy(call.title.events.Events, &TimedEvent::ID, request.EventID);
    return {Show(Found(event, ErrorCode::EVENT_NOT_FOUND), call.now)};
}

/// The events of the category that are running now.
vorn::FunctionBadgeResult GetBadge(const Call& call,
                                   const vorn::FunctionGetVornEventsRequest& request)
{
    return {static_cast<int>(
        EventsOf(call, {.ActiveOnly = true, .ByCategory = request.ByCategory}).size())};
}

}  // namespace

void AddEventOperations(Operations& operations)
{
    operations.Reads(functions::GetVornEventsMethod, GetEvents);
    operations.Reads(functions::GetVornEventByIDMethod, GetEvent);
    operations.Reads(functions::GetEventBadgeMethod, GetBadge);
}

}  // namespace server
