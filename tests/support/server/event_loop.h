#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "support/server/http_client.h"

namespace support {

/// A kept-open HTTP connection, for one request at a time. After a failure it stays broken.
class AsyncHttp {
public:
    virtual ~AsyncHttp() = default;

    /// An empty body makes it a GET.
    virtual void Request(std::string_view path, std::string body, std::string_view token,
                         std::function<void(HttpReply)> done) = 0;
};

/// A WebSocket that reads all the time, and so answers pings, unless it is told to stop.
class AsyncSocket {
public:
    virtual ~AsyncSocket() = default;

    virtual void Send(std::string text) = 0;
    virtual void StopReading() = 0;
    /// Drops the connection without a word, as a killed process does.
    virtual void Abort() = 0;

    std::function<void(std::string_view)> onMessage;
    bool isOpen = true;
};

/// Thousands of plain connections to one server on the calling thread. Callbacks run only inside
/// RunUntil, and the connections live as long as the loop.
class EventLoop {
public:
    using Clock = std::chrono::steady_clock;

    explicit EventLoop(std::string_view serverURL);
    ~EventLoop();

    // These two connect before they return, or throw.
    AsyncHttp& OpenHttp();
    /// From another address of this machine's loopback network, such as "127.0.0.2", if given.
    AsyncSocket& OpenSocket(std::string_view path, std::string_view from = {});

    void At(Clock::time_point time, std::function<void()> action);
    /// False if the time ran out first.
    bool RunUntil(const std::function<bool()>& isDone,
                  std::chrono::milliseconds limit = std::chrono::seconds(60));

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace support
