/*
 * Deletes expired and outdated rows, one kind per chore. KeepHouse runs the chores in turn, and
 * each derives its cut-off from its own call's time or the title's settings. The chores take no
 * caller, as they run through Transact and not TransactAsCaller.
 */
#include "server/rules/housekeeping.h"

#include "server/rules/progress/statistics.h"
#include "server/store/clans.h"
#include "server/store/credentials.h"
#include "server/store/holdings.h"
#include "server/store/messages.h"
#include "server/store/notifications.h"
#include "server/store/tickets.h"

namespace server {
namespace {

constexpr std::chrono::days kTicketsKept{1};
constexpr int kPastPeriodsKept = 12;

void RemoveLapsed(const Call& call)
{
    store::RemoveExpiredTokensAttemptsAndProofs(call.sql, call.now);
    store::RemoveExpiredCandidacies(call.sql, call.now);
    store::RemoveTicketsBefore(call.sql, call.now - kTicketsKept);
}

void RemoveExpiredItems(const Call& call)
{
    store::RemoveExpiredItems(call.sql, call.now);
}

void RemoveOldMessages(const Call& call)
{
    const vorn::ChatConfigData& chat = call.title.chat;
    for (const auto access : {vorn::ChatAccess::GROUP, vorn::ChatAccess::PRIVATE}) {
        const int seconds =
            access == vorn::ChatAccess::GROUP ? chat.GetGeneralTTL() : chat.GetPrivateTTL();
        // Without this, the marker for "never" would be used as a number of seconds and give a
        // meaningless cut-off.
        if (seconds == vorn::kNeverExpires) continue;
        store::RemoveOldMessages(call.sql, access, call.now - std::chrono::seconds(seconds),
                                 chat.GetDontRemoveCount(access));
    }
}

void RemoveOldNotifications(const Call& call)
{
    const int seconds = call.title.notifications.GetTTL();
    if (seconds != vorn::kNeverExpires)
        store::RemoveNotificationsBefore(call.sql, call.now - std::chrono::seconds(seconds));
}

void RemoveOldScores(const Call& call)
{
    for (const Statistic& statistic : call.title.statistics) {
        for (const auto kind : base::EnumValues<store::OwnerKind>()) {
            // Each statistic has a separate board for each kind of owner, so each pair gets its
            // own cut-off.
            store::Board oldestKept = CurrentBoard(call, kind, statistic.name);
            // If the current version is 20, the cut-off becomes 8: versions 8 to 19 are the 12
            // past periods kept beside the current one.
            oldestKept.version -= kPastPeriodsKept;
            store::RemoveScoresBefore(call.sql, oldestKept);
        }
    }
}

}  // namespace

void KeepHouse(const Exchange& exchange)
{
    // One transaction for each chore keeps every write shorter than a single one for all. An
    // exception ends the loop before the later chores.
    for (const auto chore : {RemoveLapsed, RemoveExpiredItems, RemoveOldMessages,
                             RemoveOldNotifications, RemoveOldScores}) {
        exchange.Transact(Effect::Writes, chore);
    }
}

}  // namespace server
