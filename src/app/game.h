#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/built_in_server.h"
#include "core/model/scene_names.h"
#include "engine/host/runtime.h"
#include "engine/storage/storage.h"
#include "services/backend/backend_access.h"
#include "services/platform.h"
#include "vorn/core/package.h"

class QTimer;

namespace services::rooms {
class RoomClient;
}

namespace app {

inline constexpr std::string_view kBootScene = core::SceneNames::BOOT_SCENE;

struct GameOptions {
    /// Where the player's data lives; empty keeps it in memory.
    std::filesystem::path dataFolder;
    /// Address of the backend; empty for the one built in.
    std::string server;
    /// Whether links, the clipboard, reminders and secrets reach the real desktop.
    bool usesDesktop = false;
    engine::RuntimeOptions runtime;
    /// Lets plain http carry credentials to a server on another machine.
    bool allowInsecureServer = false;
    /// Where the built-in server keeps its data, if not in the data folder.
    std::filesystem::path serverFolder;
    /// When set, opens the store that takes the place of the system's.
    std::function<std::unique_ptr<services::SecretStore>()> openSecrets;
    /// When set, puts something between the game and the backend.
    std::function<std::unique_ptr<services::Transport>(std::unique_ptr<services::Transport>)>
        wrapTransport;
    /// Address of the room service; empty where that is the backend's.
    std::string roomServer;
    /// Lets avatars come from this machine and private networks, in the game and in its built-in
    /// server. Other players choose those addresses, so only tests turn this on.
    bool allowsPrivatePictureHosts = false;
};

/// The whole game, put together: storage, platform services, engine and the managers that live
/// for the process. It has no scene until one is loaded. Throws what keeps it from starting.
class Game {
public:
    explicit Game(const GameOptions& options);
    ~Game();

    engine::Runtime& Runtime() { return runtime; }
    /// The server that the game uses when it is given no address; this starts it.
    server::Server& Server() { return builtInServer.Start(); }

private:
    std::unique_ptr<engine::Storage> storage;
    services::Platform platform;
    BuiltInServer builtInServer;
    services::BackendAccess backend;
    std::unique_ptr<services::rooms::RoomClient> rooms;
    vorn::Package package;
    engine::Runtime runtime;
    std::unique_ptr<QTimer> reminderTimer;
};

}  // namespace app
