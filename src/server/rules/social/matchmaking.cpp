/*
 * Groups waiting players into matches, using stored tickets as the only state. CreateTicket
 * replaces the caller's earlier ticket, saves the new one and tries to match it; GetTicket tries
 * again each time a live, unmatched ticket is read. An attempt gathers tickets that suit each
 * other, checks the size of the group, deals out teams and writes one match ID to all of them.
 * GetMatch later rebuilds the match from the tickets that share that ID.
 */
#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "server/rules/call.h"
#include "server/rules/common/ids.h"
#include "server/rules/features.h"
#include "server/rules/operations.h"
#include "server/security/secrets.h"
#include "server/store/tickets.h"
#include "vorn/core/records/common/constants.h"
#include "vorn/core/records/matchmaking/functions.h"

namespace server {
namespace {

using services::QueueConfig;
using Attributes = base::OrderedMap<std::string, base::RawJson>;

constexpr int kMaxWaitSeconds = 3600;
constexpr std::size_t kMaxAttributeBytes = 1000;
// Limits the work of one attempt: tickets beyond this many are not looked at until some of those
// ahead have left the queue.
constexpr int kTicketsConsidered = 500;
/// How long a group that is large enough waits for more players before it starts.
constexpr std::chrono::seconds kFillTime{15};

// A ticket with its attributes parsed once, as GatherGroup compares them many times. The ticket
// must stay declared before the attributes, because they are initialised from it. Text that does
// not parse gives no attributes.
struct Seeker {
    store::Ticket ticket;
    Attributes attributes;

    explicit Seeker(store::Ticket stored)
        : ticket(std::move(stored)),
          attributes(base::FromJson<Attributes>(ticket.attributes).ValueOr({}))
    {
    }

    // A missing attribute reads as null, so two tickets that both lack it count as equal.
    std::string Json(const std::string& name) const
    {
        const base::RawJson* value = base::Find(attributes, name);
        return value ? value->text : "null";
    }

    // An attribute that is missing or not a number counts as 0.
    double Number(const std::string& name) const
    {
        return base::ParseNumber<double>(Json(name)).value_or(0);
    }
};

// The result refers to the title's own configuration and not to a copy, so it must not outlive the
// call.
const QueueConfig& RequireQueue(const Call& call, const std::string& name)
{
    return Found(vorn::FindBy(call.title.queues.Queues, &QueueConfig::Name, name),
                 ErrorCode::INVALID_INPUT, "There is no such queue");
}

// Equality compares JSON text, so the number 5 and the string "5" differ. A difference may equal
// the limit: with a MaxDifference of 50, 1200 and 1250 suit each other but 1200 and 1251 do not.
// The account check also keeps a ticket from being grouped with itself when it turns up among the
// waiting ones.
bool Suit(const QueueConfig& queue, const Seeker& a, const Seeker& b)
{
    const auto isEqual = [&](const services::EqualityRule& rule) {
        return a.Json(rule.Attribute) == b.Json(rule.Attribute);
    };
    const auto isNear = [&](const services::DifferenceRule& rule) {
        return std::abs(a.Number(rule.Attribute) - b.Number(rule.Attribute)) <= rule.MaxDifference;
    };
    return a.ticket.accountID != b.ticket.accountID &&
           std::ranges::all_of(queue.EqualityRules, isEqual) &&
           std::ranges::all_of(queue.DifferenceRules, isNear);
}

/// The ticket, and the longest-waiting others that suit it and each other.
std::vector<Seeker> GatherGroup(const Call& call, const QueueConfig& queue,
                                const store::Ticket& ticket)
{
    // The requested ticket stays at the front, which TryToMatch relies on when it returns the
    // updated one.
    std::vector<Seeker> group{Seeker(ticket)};
    for (store::Ticket& waiting :
         store::WaitingTickets(call.sql, queue.Name, call.now, kTicketsConsidered)) {
        if (std::ssize(group) >= queue.MaxMatchSize) break;
        Seeker seeker(std::move(waiting));
        const auto suits = [&](const Seeker& member) { return Suit(queue, member, seeker); };
        // A newcomer must suit everyone already chosen, and choices are not undone. With a limit
        // of 5 and a first skill of 10, a waiting 14 joins, and then a 6 is left out: it is near
        // 10 but 8 away from 14.
        if (std::ranges::all_of(group, suits)) group.push_back(std::move(seeker));
    }
    return group;
}

/// Deals the players out to the teams in turn.
void AssignTeams(const QueueConfig& queue, std::vector<Seeker>& group)
{
    auto next = group.begin();
    // Each round gives every team that still has room one player. With team sizes of 1 and 3 and
    // four players, the first team gets the first player and the second team the other three.
    for (int round = 0; round < queue.MaxMatchSize; ++round) {
        for (const services::QueueTeam& team : queue.Teams) {
            if (next != group.end() && round < team.MaxSize) next++->ticket.team = team.Name;
        }
    }
}

/// Matches are made when a ticket is created or read, so no process has to own a queue.
store::Ticket TryToMatch(const Call& call, const QueueConfig& queue, const store::Ticket& ticket)
{
    std::vector<Seeker> group = GatherGroup(call, queue, ticket);
    const bool hasWaited = std::ranges::any_of(
        group, [&](const Seeker& member) { return call.now - member.ticket.created >= kFillTime; });
    // A full group starts at once, a smaller one when any member has waited for kFillTime. With
    // sizes from 2 to 4, three players whose longest wait is 14 seconds go on waiting, and at 15
    // seconds the next attempt starts their match.
    if (std::ssize(group) < (hasWaited ? queue.MinMatchSize : queue.MaxMatchSize)) return ticket;

    AssignTeams(queue, group);
    const std::string matchID = NewID();
    for (Seeker& member : group) {
        member.ticket.matchID = matchID;
        store::SaveTicket(call.sql, member.ticket);
    }
    return group.front().ticket;
}

services::TicketKey CreateTicket(const Call& call, const services::CreateTicketRequest& request)
{
    RequireSelf(call, request.Entity.ID);
    const QueueConfig& queue = RequireQueue(call, request.QueueName);
    RequireValid(request.GiveUpAfterSeconds > 0 && request.GiveUpAfterSeconds <= kMaxWaitSeconds,
                 "The waiting time is out of range");
    RequireValid(request.Attributes.size() <= kMaxAttributeBytes, "The attributes are too long");
    // Empty text stands for no attributes. The length was checked on the text as sent, so the
    // stored form may be a little longer once ProfileID is written into it.
    auto attributes =
        base::FromJson<Attributes>(request.Attributes.empty() ? "{}" : request.Attributes);
    RequireValid(static_cast<bool>(attributes), "The attributes are not a JSON object");
    base::RawJson& claimedID = (*attributes)["ProfileID"];
    // A ProfileID in the attributes is checked against the caller, in decoded form if it is a JSON
    // string and as plain text otherwise.
    RequireSelf(call, base::FromJson<std::string>(claimedID.text).ValueOr(claimedID.text));
    // This changes the map in place, so it has to happen before the map is turned into the
    // ticket's text. The other members see that text in GetMatch.
    claimedID.text = base::ToJson(call.caller.id);

    // Must come before the new ticket is saved, or it would cancel that one too.
    store::CancelTickets(call.sql, queue.Name, call.caller.id);
    const store::Ticket ticket{
        NewID(),        queue.Name,
        call.caller.id, base::ToJson(*attributes),
        call.now,       call.now + std::chrono::seconds(request.GiveUpAfterSeconds)};
    store::SaveTicket(call.sql, ticket);
    // The outcome is not returned; the client learns of a match by reading the ticket with the
    // key.
    TryToMatch(call, queue, ticket);
    return {queue.Name, ticket.id};
}

services::Ticket GetTicket(const Call& call, const services::TicketKey& key)
{
    namespace states = vorn::MatchmakingUtils;
    store::Ticket ticket = Found(store::FindTicket(call.sql, key.QueueName, key.TicketID),
                                 ErrorCode::TICKET_NOT_FOUND);
    RequireSelf(call, ticket.accountID);
    const bool isLive = ticket.expires > call.now;
    // An expired ticket is not matched any more. For a live one the queue must still be
    // configured, or the read fails.
    if (ticket.matchID.empty() && isLive)
        ticket = TryToMatch(call, RequireQueue(call, ticket.queue), ticket);

    const char* unmatched = isLive ? states::StatusWaitingForMatch : states::StatusCanceled;
    // A match ID outweighs the expiry time, so a matched ticket still reads as matched after its
    // waiting time is over.
    return {ticket.id, ticket.queue, ticket.matchID.empty() ? unmatched : states::StatusMatched,
            ticket.matchID, ticket.created};
}

services::Done CancelTickets(const Call& call, const services::CancelTicketsRequest& request)
{
    RequireSelf(call, request.Entity.ID);
    store::CancelTickets(call.sql, request.QueueName, call.caller.id);
    return {};
}

services::Match GetMatch(const Call& call, const services::MatchKey& key)
{
    const auto tickets = store::TicketsOfMatch(call.sql, key.QueueName, key.MatchID);
    Require(!tickets.empty(), ErrorCode::TICKET_NOT_FOUND, "There is no such match");
    // Only players in the match may read it, since the answer holds every member's attributes.
    Require(vorn::FindBy(tickets, &store::Ticket::accountID, call.caller.id),
            ErrorCode::NOT_ENOUGH_RIGHTS);
    services::Match match{key.MatchID};
    for (const store::Ticket& ticket : tickets) {
        match.Members.push_back({EntityOf(ticket.accountID), ticket.team, ticket.attributes});
    }
    return match;
}

services::Match GetMatchByFunction(const Call& call, const vorn::FunctionMatchRequest& request)
{
    return GetMatch(call, {request.Queue, request.MatchID});
}

services::QueueList GetQueues(const Call& call, const vorn::FunctionMatchmakingQueueRequest&)
{
    return call.title.queues;
}

QueueConfig GetQueue(const Call& call, const vorn::FunctionMatchmakingQueueRequest& request)
{
    return RequireQueue(call, request.Queue);
}

}  // namespace

void AddMatchmakingOperations(Operations& operations)
{
    operations.Writes(endpoints::kCreateTicket, CreateTicket);
    // Registered as a write although it reads a ticket, because the read may complete a match and
    // save the tickets of the whole group.
    operations.Writes(endpoints::kGetTicket, GetTicket);
    operations.Writes(endpoints::kCancelTickets, CancelTickets);
    operations.Reads(endpoints::kGetMatch, GetMatch);
    operations.Reads(functions::GetMatchMethod, GetMatchByFunction);
    operations.Reads(functions::GetMatchmakingListMethod, GetQueues);
    operations.Reads(functions::GetMatchmakingQueueMethod, GetQueue);
}

}  // namespace server
