#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace server {

class HttpHandler;

struct ListenSettings {
    std::string address = "127.0.0.1";
    int port = 0;  ///< 0 takes any free one.
    /// PEM files. With them the server speaks only TLS.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    /// The proxies whose X-Forwarded-For names the client: addresses or networks with their prefix
    /// length. The peers of other requests are their clients, whatever they say.
    std::vector<std::string> trustedProxies;
    /// Trusts a proxy on this machine, as if loopback were among the trusted proxies.
    bool behindProxy = false;
    int threads = 1;
    /// From the connection, or from a later request's first byte, until its header is in (and the
    /// TLS handshake before the first).
    std::chrono::milliseconds headerTimeout{10'000};
    std::chrono::milliseconds idleTimeout{120'000};     ///< Until the next request's first byte.
    std::chrono::milliseconds transferTimeout{30'000};  ///< For a body or a reply.
    /// Open connections, room sockets among them, from one network address; a trusted proxy's
    /// count only in the whole. The room sockets of one client behind a proxy count alike.
    std::size_t connectionsPerAddress = 512;
    /// Open connections in all; 0 for as many as the open-file limit leaves, less what the
    /// server's own files and its database need.
    std::size_t connections = 0;
    /// The bodies of requests being read or waiting to be answered.
    std::size_t bodyBytesPerAddress = 64 << 20;
    std::size_t bodyBytes = 512 << 20;
    /// Replies on their way to peers that have not read them yet.
    std::size_t unsentBytesPerAddress = 64 << 20;
    std::size_t unsentBytes = 512 << 20;
};

/// HTTP/1.1 with keep-alive, TLS and WebSocket upgrades, on threads of its own.
class HttpServer {
public:
    /// Takes its port at once, and throws if it cannot; connections wait there until Start.
    HttpServer(const ListenSettings& settings, HttpHandler& handler);
    /// The handler must have let go of every Respond by now.
    ~HttpServer();

    int Port() const;
    /// Accepts connections from now on and calls the handler for them, which must be ready. Once.
    void Start();
    /// Takes no more requests, and returns when those under way are answered or have had their
    /// time.
    void Stop();

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace server
