#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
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
    /// The body's share of the server's memory, given back when the last copy goes.
    std::shared_ptr<const void> bodyLease;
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
    /// Null to read the body, or the reply that refuses the request before it is read.
    using Screened = std::function<void(std::optional<HttpResponse>)>;

    virtual ~HttpHandler() = default;

    virtual std::size_t MaxBodyBytes(std::string_view path) const = 0;
    /// Looks at a request whose header is in and whose body of `bodyBytes` (at most) is still to
    /// come, and calls `screened` once, from any thread. By default every one goes on.
    virtual void Screen(const HttpRequest& /*head*/, std::size_t /*bodyBytes*/, Screened screened)
    {
        screened(std::nullopt);
    }
    /// Calls `respond` once, from any thread.
    virtual void Handle(HttpRequest request, Respond respond) = 0;
    /// Who takes over a connection that asks for a WebSocket at this path; null for nobody.
    virtual SocketService* SocketServiceAt(std::string_view path) = 0;
};

}  // namespace server
