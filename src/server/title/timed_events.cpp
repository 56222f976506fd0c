/*
 * Reads the timed events from a JSON file and refuses the load at the first event that could not
 * run as described. Scheduled events get their cron expression parsed here.
 */
#include "server/title/timed_events.h"

#include <set>

#include "server/title/title_files.h"

namespace server {

TimedEvents TimedEvents::Load(const std::filesystem::path& file)
{
    auto events = files::Json<TimedEvents>(file);
    std::set<std::string> ids;
    for (TimedEvent& event : events.Events) {
        const auto fail = [&](std::string_view problem) {
            throw base::ContentError(fmt::format("{}: {} {}", file.string(), event.ID, problem));
        };
        if (event.ID.empty() || !ids.insert(event.ID).second) fail("needs an id of its own");
        if (event.ExecuteType == vorn::EventExecuteType::BY_CRON_EXPRESSION) {
            // The schedule is not a field of the record, so reading the JSON leaves it empty. It
            // stays empty for manual events, which need both dates instead.
            event.schedule = CronSchedule::Parse(event.CronExpression);
            if (!event.schedule) fail("has a schedule that is not a cron expression");
        } else if (!event.StartDate || !event.EndDate || *event.EndDate <= *event.StartDate) {
            fail("needs a start date before its end date");
        }
        // 0 passes, since it stands for a day.
        if (event.DurationInSeconds != 0 &&
            event.DurationInSeconds < vorn::EventsData::MinDurationInSeconds) {
            fail("runs for less than a minute");
        }
    }
    return events;
}

}  // namespace server
