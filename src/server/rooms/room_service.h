#pragma once

#include <functional>
#include <memory>

#include "server/rooms/miss_budget.h"
#include "server/transport/socket.h"

namespace vorn {
struct ChatConfigData;
}

namespace server {

struct RoomLimits {
    /// A message has room for the largest player properties, escaped.
    SocketLimits socket{.messageBytes = 160 << 10, .unsentBytes = 2 << 20};
    /// A client earns this many messages a second and can save up `burst`. Each full 4 KB of a
    /// message counts as one more, and so do each 4 KB that the service sends on its behalf: a
    /// game that enters a room reads every player's car there, so the burst lets it try ten
    /// rooms in quick succession.
    double messagesPerSecond = 50;
    double burst = 400;
    /// What the connections of one network address earn and save up together, on top: as much as
    /// four connections, far more than the players of a household or a small NAT send in races.
    double addressMessagesPerSecond = 200;
    double addressBurst = 800;
    /// Misses are joins by a name that no room has and creations under a name, each of which
    /// tells whether a hidden room has that name. A creation that is let in is forgiven once
    /// someone else comes into its room, as a friend who was given the name does, within
    /// `forgivenCreations`. These are for one connection.
    MissLimits connectionMisses{.freeMisses = 3,
                                .firstWait = std::chrono::seconds{1},
                                .longestWait = std::chrono::minutes{1},
                                .mostMisses = 10,
                                .window = std::chrono::hours{1}};
    /// For all connections from one network address together; IPv6 ones count by their /64.
    MissLimits addressMisses{.freeMisses = 20,
                             .firstWait = std::chrono::seconds{1},
                             .longestWait = std::chrono::minutes{1},
                             .mostMisses = 60,
                             .window = std::chrono::hours{1}};
    /// How many creations a network address is forgiven in a window of its misses: as many as it
    /// may miss in one. Without a limit, a scanner whose accomplice joins each room that it makes
    /// would try names for nothing.
    int forgivenCreations = 60;
    /// The seats that the connections of one network address may hold in rooms together: enough
    /// for a household or a small carrier NAT, and too few to sit waiting in every quick race.
    int seatsPerAddress = 16;
    /// The networks whose misses are remembered; past them, those that missed longest ago are
    /// forgotten first.
    std::size_t mostNetworks = 20'000;
};

/// The word filter and its masking, which must outlive the service.
using ChatRules = std::function<const vorn::ChatConfigData&()>;

/// Realtime rooms, as services/backend/wire/rooms.h describes them. They live in this process.
/// Nicknames follow the rules of players' names, with bad words masked.
std::unique_ptr<SocketService> MakeRoomService(const RoomLimits& limits, ChatRules chat);

}  // namespace server
