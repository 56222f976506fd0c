#pragma once

#include <filesystem>
#include <memory>

namespace server {
class Server;
}

namespace services {
class Transport;
}

namespace app {

/// The server inside the game, on loopback. It costs nothing until the first request, and opens
/// its database off the main thread.
class BuiltInServer {
public:
    /// An empty folder keeps its data in memory.
    explicit BuiltInServer(std::filesystem::path dataFolder, bool allowsPrivateAvatarHosts = false);
    ~BuiltInServer();

    /// Starts it unless it is running. Throws if it cannot listen.
    server::Server& Start();
    /// Carries requests to it. It must not outlive this object.
    std::unique_ptr<services::Transport> MakeTransport();

private:
    std::filesystem::path dataFolder;
    bool allowsPrivateAvatarHosts;
    std::unique_ptr<server::Server> server;
};

}  // namespace app
