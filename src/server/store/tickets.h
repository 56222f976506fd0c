#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"

namespace server {
class Sql;
}

namespace server::store {

/// A place in a matchmaking queue. One that expires unmatched is cancelled.
struct Ticket {
    std::string id;
    std::string queue;
    std::string accountID;
    std::string attributes;
    base::DateTime created;
    base::DateTime expires;
    std::string matchID;  ///< Empty until it is matched.
    std::string team;

    RECORD_FIELDS(id, queue, accountID, attributes, created, expires, matchID, team)
};

/// Adds the ticket, or changes its match and team.
void SaveTicket(Sql& sql, const Ticket& ticket);
std::optional<Ticket> FindTicket(Sql& sql, std::string_view queue, std::string_view id);
/// Oldest first.
std::vector<Ticket> WaitingTickets(Sql& sql, std::string_view queue, base::DateTime now, int count);
std::vector<Ticket> TicketsOfMatch(Sql& sql, std::string_view queue, std::string_view matchID);
void CancelTickets(Sql& sql, std::string_view queue, std::string_view accountID);
void RemoveTicketsBefore(Sql& sql, base::DateTime created);

}  // namespace server::store
