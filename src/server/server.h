#pragma once

#include <memory>
#include <string>

#include "server/backend.h"
#include "server/settings.h"

namespace server {

/// The running server: it listens from construction, on threads of its own.
///
///     server::Server server;
///     client.Connect(services::MakeHttpTransport({server.URL()}));
class Server {
public:
    /// Takes no time to speak of. Throws if it cannot listen.
    explicit Server(Settings settings = {});
    /// Answers the requests under way, then stops.
    ~Server();

    /// Its address as seen from this machine.
    std::string URL() const;
    /// Opens the backend unless a request has already done so. Throws if it cannot.
    Backend& Open();

private:
    class Site;
    std::unique_ptr<Site> site;
};

}  // namespace server
