#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/record.h"
#include "services/backend/wire/account.h"

namespace services {

/// One side of a team match.
struct QueueTeam {
    std::string Name;
    int MinSize = 0;
    int MaxSize = 0;

    RECORD_FIELDS(Name, MinSize, MaxSize)
};

/// Matches only tickets whose attribute has the same text.
struct EqualityRule {
    std::string Name;
    std::string Attribute;

    RECORD_FIELDS(Name, Attribute)
};

/// Matches only tickets whose attribute is near in value.
struct DifferenceRule {
    std::string Name;
    std::string Attribute;
    double MaxDifference = 0;

    RECORD_FIELDS(Name, Attribute, MaxDifference)
};

/// How one queue forms matches.
struct QueueConfig {
    std::string Name;
    int MinMatchSize = 0;
    int MaxMatchSize = 0;
    std::vector<QueueTeam> Teams;
    std::vector<EqualityRule> EqualityRules;
    std::vector<DifferenceRule> DifferenceRules;

    RECORD_FIELDS(Name, MinMatchSize, MaxMatchSize, Teams, EqualityRules, DifferenceRules)
};

/// Every queue.
struct QueueList {
    std::vector<QueueConfig> Queues;

    RECORD_FIELDS(Queues)
};

/// Enters a queue.
struct CreateTicketRequest {
    std::string QueueName;
    EntityKey Entity;
    std::string Attributes;  ///< JSON text that the queue's rules read.
    int GiveUpAfterSeconds = 0;

    RECORD_FIELDS(QueueName, Entity, Attributes, GiveUpAfterSeconds)
};

/// Names a ticket.
struct TicketKey {
    std::string QueueName;
    std::string TicketID;

    RECORD_FIELDS(QueueName, TicketID)
};

/// A place in a queue.
struct Ticket {
    std::string TicketID;
    std::string QueueName;
    std::string Status;   ///< WaitingForPlayers, WaitingForMatch, Matched or Canceled.
    std::string MatchID;  ///< Once matched.
    base::DateTime Created;

    RECORD_FIELDS(TicketID, QueueName, Status, MatchID, Created)
};

/// Withdraws all of the caller's tickets from a queue; succeeds when there are none.
struct CancelTicketsRequest {
    std::string QueueName;
    EntityKey Entity;

    RECORD_FIELDS(QueueName, Entity)
};

/// Names a match.
struct MatchKey {
    std::string QueueName;
    std::string MatchID;

    RECORD_FIELDS(QueueName, MatchID)
};

/// One player of a match.
struct MatchMember {
    EntityKey Entity;
    std::string Team;
    std::string Attributes;  ///< As given with the ticket.

    RECORD_FIELDS(Entity, Team, Attributes)
};

/// Where a match is played.
struct MatchServer {
    std::string Address;
    int Port = 0;
    std::string Region;

    RECORD_FIELDS(Address, Port, Region)
};

/// The players that a queue brought together.
struct Match {
    std::string MatchID;
    std::string Arrangement;
    std::vector<MatchMember> Members;
    std::vector<std::string> RegionPreferences;
    std::optional<MatchServer> Server;

    RECORD_FIELDS(MatchID, Arrangement, Members, RegionPreferences, Server)
};

}  // namespace services
