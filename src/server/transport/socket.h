#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace server {

/// An open WebSocket. Both operations return at once and may be called from any thread.
class Socket {
public:
    virtual ~Socket() = default;

    /// Texts leave in the order given. One text can go to many sockets without being copied.
    virtual void Send(std::shared_ptr<const std::string> text) = 0;
    /// Closes it after what was sent before.
    virtual void Close() = 0;
};

/// Hears one socket, on one thread.
class SocketListener {
public:
    virtual ~SocketListener() = default;

    virtual void OnMessage(std::string_view text) = 0;
    /// The last call, whoever closed the socket. It does not come when the server itself stops.
    virtual void OnClosed() = 0;
};

/// A socket that exceeds one of these is dropped.
struct SocketLimits {
    std::size_t messageBytes = 64 << 10;
    std::size_t unsentBytes = 1 << 20;  ///< Waiting for a peer that does not read.
    /// The longest silence. Halfway through it the peer is pinged.
    std::chrono::milliseconds silence{20'000};
    /// From a message's first frame to its last.
    std::chrono::milliseconds messageTime{30'000};
};

/// Takes over the connections that are upgraded to WebSockets.
class SocketService {
public:
    virtual ~SocketService() = default;

    virtual SocketLimits Limits() const = 0;
    /// `peer` is the network address of the other end, as for an HTTP request.
    virtual std::unique_ptr<SocketListener> OnOpened(std::weak_ptr<Socket> socket,
                                                     std::string_view peer) = 0;
};

}  // namespace server
