/*
 * Assembles the running game from its options: storage, desktop or detached services, the built-in
 * server, the backend connection, the room client and the engine runtime. The helpers each turn
 * options into one part, and the constructor joins the parts. Several parts keep references to
 * others, so the order in which the header declares the members decides both how they are built
 * and how safely they are torn down.
 */
#include "app/game.h"

#include <QTimer>
#include <QUuid>
#include <stdexcept>

#include "engine/audio/audio_output.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "online/model/room_protocol.h"
#include "race/model/race_builder.h"
#include "server/server.h"
#include "services/backend/backend_client.h"
#include "services/http/image_download.h"
#include "services/rooms/room_client.h"
#include "services/secrets/secret_store.h"

namespace app {
namespace {

std::unique_ptr<engine::Storage> OpenStorage(const std::filesystem::path& folder)
{
    if (folder.empty()) return std::make_unique<engine::Storage>();
    auto storage = engine::Storage::Open(folder);
    if (!storage) throw std::runtime_error(storage.Error());
    return *std::move(storage);
}

std::unique_ptr<services::Shell> MakeShell(bool usesDesktop)
{
    return usesDesktop ? services::MakeDesktopShell() : std::make_unique<services::DetachedShell>();
}

/// Each data folder has secrets of its own, and others for each server: the automatic sign-in
/// would otherwise hand one server's password to the next.
std::unique_ptr<services::SecretStore> OpenSecrets(const GameOptions& options)
{
    // A store supplied by the caller wins over everything. Next, a game without a data folder or
    // without the desktop keeps its secrets in memory, and only the remaining case reaches the
    // system store.
    if (options.openSecrets) return options.openSecrets();
    if (options.dataFolder.empty() || !options.usesDesktop) {
        return std::make_unique<services::MemorySecretStore>();
    }
    // The canonical path gives one folder one name however it was spelled: /a/../b and /b share
    // their secrets. It throws if the folder does not exist.
    const std::string folder = std::filesystem::canonical(options.dataFolder);
    return services::OpenSystemSecretStore(options.server.empty() ? folder
                                                                  : folder + " " + options.server);
}

std::unique_ptr<services::Transport> OpenTransport(const GameOptions& options,
                                                   BuiltInServer& builtInServer)
{
    auto transport =
        options.server.empty()
            ? builtInServer.MakeTransport()
            : services::MakeHttpTransport({options.server, options.allowInsecureServer});
    // The wrapper takes ownership of the transport, whichever kind was chosen, and what it returns
    // is used instead.
    if (options.wrapTransport) return options.wrapTransport(std::move(transport));
    return transport;
}

std::unique_ptr<services::rooms::RoomClient> MakeRoomClient(const GameOptions& options,
                                                            BuiltInServer& builtIn)
{
    // The address falls back in two steps: the room server, then the backend server. If both are
    // empty, the link below uses the built-in server.
    const std::string url = options.roomServer.empty() ? options.server : options.roomServer;
    // The URL is copied, but the built-in server is held by reference, so it must outlive the
    // client. It is started only when a link is opened, not while the game is being put together.
    const auto openLink = [url, &builtIn] {
        return services::rooms::OpenWebSocketLink({url.empty() ? builtIn.Start().URL() : url});
    };
    // Other players see the user id, so it is nothing that signs anyone in.
    return std::make_unique<services::rooms::RoomClient>(services::rooms::ClientSettings{
        .openLink = openLink,
        .applicationID = "holeshot",
        .version = std::string(online::kProtocolVersion),
        .userID = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
        .scenes = online::RoomScenes()});
}

/// Frames stop while the window is minimised, which is when reminders matter most.
std::unique_ptr<QTimer> PollReminders(services::Platform& platform)
{
    auto timer = std::make_unique<QTimer>();
    // The callback keeps a reference to the platform, so the timer has to go first. Game declares
    // it last, which means it is destroyed before the platform.
    timer->callOnTimeout([&platform] { platform.notifications->Poll(); });
    timer->start(std::chrono::seconds(5));
    return timer;
}

}  // namespace

// Members are initialised in the order of their declaration, not of this list. The room client
// needs builtInServer to exist already, so moving it above that member in the header would break
// it.
Game::Game(const GameOptions& options)
    : storage(OpenStorage(options.dataFolder)),
      platform(MakeShell(options.usesDesktop)),
      builtInServer(options.serverFolder.empty() ? options.dataFolder : options.serverFolder,
                    options.allowsPrivatePictureHosts),
      backend(OpenSecrets(options)),
      rooms(MakeRoomClient(options, builtInServer)),
      runtime(options.runtime)
{
    if (options.usesDesktop) engine::OpenAudioDevice();
    services::AllowPicturesFromPrivateHosts(options.allowsPrivatePictureHosts);
    backend.client->Connect(OpenTransport(options, builtInServer));
    engine::Template::Load("Managers")
        .FillingParent()
        .Instantiate(engine::scenes::PersistentRoot());
    race::RaceBuilder::Clear();
    // Clear comes before this listener is added, and from then on each reveal of a scene marks
    // loading as done for the race builder.
    engine::scenes::Revealed().Add([] { race::RaceBuilder::loadingDone = true; });
    if (options.usesDesktop) reminderTimer = PollReminders(platform);
    runtime.Step(0);
}

// Defined here, where QTimer and RoomClient are complete types, as their unique_ptr members
// require for deletion.
Game::~Game() = default;

}  // namespace app
