#pragma once

#include <filesystem>
#include <string>

#include "server/rooms/room_service.h"
#include "server/rules/account_settings.h"
#include "server/sql/database.h"
#include "server/title/title.h"
#include "server/transport/http_server.h"

namespace server {

/// As they stand they make a server for tests: on a free port of this machine, with no files.
struct Settings {
    ListenSettings listen;
    /// A SQLite file, a "postgresql://" address or kInMemoryDatabase.
    std::string database = kInMemoryDatabase;
    /// The title's files; empty for the game's own content/server/.
    std::filesystem::path content;
    AccountSettings accounts;
    RoomLimits rooms;
    /// How many chat messages a player may send in a minute, to all chats together.
    int chatMessagesPerMinute = ChatLimits::kDefaultMessagesPerMinute;
    /// Threads for each of reading, writing and signing in. Each holds a database connection.
    int workers = 2;
    /// Lets avatar addresses lead to this machine and private networks. Other players' games
    /// download them, so only tests, whose picture hosts are on loopback, turn this on.
    bool allowsPrivateAvatarHosts = false;
};

}  // namespace server
