/*
 * Carries out the actions of an event container for a player or a clan. RunActions goes through
 * the events in order, Run picks the handler by event type, and ContentOf unpacks the event's
 * content into the type that handler needs. The work itself is done by the store and by the rules
 * for statistics, levels, calendars and the inbox. An action of an unknown type is logged and
 * skipped, but unreadable content throws and ends the run.
 */
#include "server/rules/progress/actions.h"

#include "base/content.h"
#include "base/log.h"
#include "server/rules/progress/calendars.h"
#include "server/rules/progress/levels.h"
#include "server/rules/progress/statistics.h"
#include "server/rules/social/inbox.h"
#include "server/store/owner_data.h"

namespace server {
namespace {

// Callers name the content type that belongs to the event type. The exception is not caught here,
// so the actions after the unreadable one do not run.
template <class Content, class Event>
Content ContentOf(const Event& event)
{
    auto content = event.template GetContent<Content>();
    if (!content)
        throw base::ContentError(fmt::format("a {} action is unreadable", event.EventType));
    return std::move(*content);
}

// The owner is an account or a clan; both keep their data under an id in the same store, so one
// template serves both.
template <class Content, class Event>
void SetData(const Call& call, const std::string& ownerID, const Event& event)
{
    const auto content = ContentOf<Content>(event);
    store::SaveData(call.sql, ownerID, content.DataKey, content.DataValue, call.now);
}

// The event type decides between Update and Add, and the content brings only the statistic's name
// and value.
template <class Content, class Event>
void Score(const Call& call, const std::string& ownerID, const Event& event, ScoreChange change)
{
    const auto content = ContentOf<Content>(event);
    ChangeScore(call, ownerID, content.StatisticName, change, content.StatisticValue);
}

// The action holds just an id, and the notification comes from the title's list. An id that is not
// listed ends the run with NOTIFICATION_NOT_FOUND.
void SendListedNotification(const Call& call, const std::string& accountID, const std::string& id)
{
    const auto* listed =
        vorn::FindBy(call.title.notifications.NotificationsList, &vorn::VornNotification::ID, id);
    Notify(call, accountID, Found(listed, ErrorCode::NOTIFICATION_NOT_FOUND));
}

void Run(const Call& call, const std::string& accountID, const vorn::ProfileEvent& event)
{
    using enum vorn::ProfileEventType;
    switch (event.EventType) {
        case SET_CUSTOM_DATA:
            return SetData<vorn::ProfileSetCustomDataEvent>(call, accountID, event);
        case UPDATE_STATISTIC_VALUE:
            return Score<vorn::ProfileUpdateStatisticEvent>(call, accountID, event,
                                                            ScoreChange::Update);
        case ADD_STATISTIC_VALUE:
            return Score<vorn::ProfileAddStatisticEvent>(call, accountID, event, ScoreChange::Add);
        case SEND_NOTIFICATION:
            return SendListedNotification(
                call, accountID,
                ContentOf<vorn::ProfileSendNotificationEvent>(event).NotificationID);
        case GRANT_CALENDAR_INSTANCE:
            return GrantCalendar(call, accountID,
                                 ContentOf<vorn::ProfileGrantCalendarEvent>(event).CalendarID);
        case GRANT_AVATAR:
            store::AddOwnedAvatar(call.sql, accountID,
                                  ContentOf<vorn::ProfileGrantAvatarEvent>(event).AvatarID);
            return;
        // A score below zero counts as 0, so the action cannot take experience away: -5 gives 0
        // and 120 gives 120. The statistic is only read here and keeps its value.
        case CONVERT_STATISTIC_TO_EXP: {
            const auto content = ContentOf<vorn::ProfileConvertStatisticToExpEvent>(event);
            AddExperience(call, accountID,
                          std::max(0, ScoreOf(call, accountID, content.StatisticName)));
            return;
        }
        // The loop in RunActions goes on with the next event after this warning.
        default:
            base::log::Warning("this server does not run {} actions", event.EventType);
    }
}

// Both event enums have names such as SET_CUSTOM_DATA, so each is opened inside its own function,
// where the names cannot clash.
void Run(const Call& call, const std::string& clanID, const vorn::ClanEvent& event)
{
    using enum vorn::ClanEventType;
    switch (event.EventType) {
        case SET_CUSTOM_DATA:
            return SetData<vorn::ClanSetCustomDataEvent>(call, clanID, event);
        case UPDATE_STATISTIC_VALUE:
            return Score<vorn::ClanUpdateStatisticEvent>(call, clanID, event, ScoreChange::Update);
        case ADD_STATISTIC_VALUE:
            return Score<vorn::ClanAddStatisticEvent>(call, clanID, event, ScoreChange::Add);
        default:
            base::log::Warning("this server does not run {} actions", event.EventType);
    }
}

}  // namespace

// The order of the events matters. When one adds to a statistic and a later one converts it to
// experience, the conversion sees the new score.
void RunActions(const Call& call, const std::string& accountID,
                const vorn::ProfileEventContainer& actions)
{
    for (const vorn::ProfileEvent& event : actions.Events) {
        Run(call, accountID, event);
    }
}

// Both ids are plain strings, so the container's type alone selects the clan version.
void RunActions(const Call& call, const std::string& clanID,
                const vorn::ClanEventContainer& actions)
{
    for (const vorn::ClanEvent& event : actions.Events) {
        Run(call, clanID, event);
    }
}

}  // namespace server
