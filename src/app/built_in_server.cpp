/*
 * Starts the game's own server on demand and carries backend requests to it over HTTP. The
 * transport made here holds only a reference to the owner; its first request starts the server,
 * learns its URL and builds the real HTTP transport, which later requests reuse.
 */
#include "app/built_in_server.h"

#include "base/log.h"
#include "server/security/hash_key.h"
#include "server/server.h"
#include "services/backend/transport.h"

namespace app {
namespace {

class StartingTransport : public services::Transport {
public:
    explicit StartingTransport(BuiltInServer& server) : server(server) {}

    void Post(services::BackendRequest request,
              std::function<void(services::TransportOutcome)> done) override
    {
        try {
            // When either step throws, http stays null, so the next request tries again instead of
            // failing for good.
            if (!http) http = services::MakeHttpTransport({server.Start().URL()});
        } catch (const std::exception& error) {
            base::log::Warning("the built-in server did not start: {}", error.what());
            // The failure reaches the callback before Post returns, so callers must be ready for
            // an immediate answer.
            return done(services::BackendError{services::BackendCode::kUnreachable,
                                               services::kUnreachableMessage});
        }
        http->Post(std::move(request), std::move(done));
    }

private:
    BuiltInServer& server;
    std::unique_ptr<services::Transport> http;
};

}  // namespace

BuiltInServer::BuiltInServer(std::filesystem::path dataFolder, bool allowsPrivateAvatarHosts)
    : dataFolder(std::move(dataFolder)), allowsPrivateAvatarHosts(allowsPrivateAvatarHosts)
{
}

// Defined here because unique_ptr needs the complete server::Server to delete it, and the header
// only declares that type.
BuiltInServer::~BuiltInServer() = default;

server::Server& BuiltInServer::Start()
{
    if (server) return *server;
    server::Settings settings{.allowsPrivateAvatarHosts = allowsPrivateAvatarHosts};
    // Without a folder, the database and key settings keep their defaults.
    if (!dataFolder.empty()) {
        settings.database = std::filesystem::absolute(dataFolder / "server.db");
        settings.accounts.hashKeyFile = dataFolder / "server.key";
        settings.accounts.hashKey = server::KeptHashKey(settings.accounts.hashKeyFile);
        // Its one process owns the database: a lost key file only forgets the proofs.
        settings.accounts.replacesHashKey = true;
    }
    // The member is set only once construction has succeeded, so a throw leaves it null and Start
    // can be called again.
    server = std::make_unique<server::Server>(std::move(settings));
    return *server;
}

std::unique_ptr<services::Transport> BuiltInServer::MakeTransport()
{
    return std::make_unique<StartingTransport>(*this);
}

}  // namespace app
