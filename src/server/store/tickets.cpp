/*
 * Stores matchmaking tickets, whose state shows in two columns: match_id is empty until a match is
 * found, and expires tells how long an unmatched ticket waits. WaitingTickets supplies the
 * candidates, and SaveTicket records the match and team given to them.
 */
#include "server/store/tickets.h"

#include "server/sql/sql.h"

namespace server::store {
namespace {

// A macro, because a statement has to be one literal.
#define SELECT_TICKETS \
    "SELECT id, queue, account_id, attributes, created, expires, match_id, team FROM tickets "

}  // namespace

void SaveTicket(Sql& sql, const Ticket& ticket)
{
    // Saving a known id leaves its queue, attributes and times as they were.
    sql.Run(
        "INSERT INTO tickets (id, queue, account_id, attributes, created, expires, match_id, team) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7, $8) "
        "ON CONFLICT (id) DO UPDATE SET match_id = $7, team = $8",
        ticket.id, ticket.queue, ticket.accountID, ticket.attributes, ticket.created,
        ticket.expires, ticket.matchID, ticket.team);
}

std::optional<Ticket> FindTicket(Sql& sql, std::string_view queue, std::string_view id)
{
    return sql.First<Ticket>(SELECT_TICKETS "WHERE id = $1 AND queue = $2", id, queue);
}

std::vector<Ticket> WaitingTickets(Sql& sql, std::string_view queue, base::DateTime now, int count)
{
    return sql.All<Ticket>(SELECT_TICKETS
                           "WHERE queue = $1 AND match_id = '' AND expires > $2 "
                           "ORDER BY number LIMIT $3",
                           queue, now, count);
}

std::vector<Ticket> TicketsOfMatch(Sql& sql, std::string_view queue, std::string_view matchID)
{
    // Without the test for a non-empty id, an empty matchID would return all the unmatched tickets
    // of the queue.
    return sql.All<Ticket>(SELECT_TICKETS
                           "WHERE queue = $1 AND match_id = $2 AND match_id <> '' "
                           "ORDER BY number",
                           queue, matchID);
}

void CancelTickets(Sql& sql, std::string_view queue, std::string_view accountID)
{
    // A cancelled ticket keeps its row, so FindTicket still finds it, but an expiry of 0 hides it
    // from WaitingTickets. Matched tickets are left alone.
    sql.Run(
        "UPDATE tickets SET expires = 0 "
        "WHERE account_id = $1 AND queue = $2 AND match_id = '' AND expires > 0",
        accountID, queue);
}

void RemoveTicketsBefore(Sql& sql, base::DateTime created)
{
    sql.Run("DELETE FROM tickets WHERE created < $1", created);
}

}  // namespace server::store
