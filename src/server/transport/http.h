#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/transport/socket.h"

namespace server {

struct HttpRequest {
    std::string method = "POST";
    std::string path;
    std::string query;  ///< What follows the "?". It may hold a secret.
    std::string token;  ///< The bearer token, if there is one.
    std::string body;
    std::string peer;  ///< The sender's network address.
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string_view contentType = "application/json";
    int retryAfterSeconds = 0;  ///< Sent as Retry-After unless it is 0.
};

/// What an HttpServer serves. It is called on the network's threads, so it must not block.
class HttpHandler {
public:
    using Respond = std::function<void(HttpResponse)>;

    virtual ~HttpHandler() = default;

    virtual std::size_t MaxBodyBytes(std::string_view path) const = 0;
    /// Calls `respond` once, from any thread.
    virtual void Handle(HttpRequest request, Respond respond) = 0;
    /// Who takes over a connection that asks for a WebSocket at this path; null for nobody.
    virtual SocketService* SocketServiceAt(std::string_view path) = 0;
};

}  // namespace server
