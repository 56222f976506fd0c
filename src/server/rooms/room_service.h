#pragma once

#include <memory>

#include "server/transport/socket.h"

namespace server {

struct RoomLimits {
    /// A message has room for the largest player properties, escaped.
    SocketLimits socket{.messageBytes = 160 << 10, .unsentBytes = 2 << 20};
    /// A client earns this many messages a second and can save up `burst`. Each full 4 KB of a
    /// message counts as one more.
    double messagesPerSecond = 50;
    double burst = 200;
};

/// Realtime rooms, as services/backend/wire/rooms.h describes them. They live in this process.
std::unique_ptr<SocketService> MakeRoomService(const RoomLimits& limits);

}  // namespace server
