/*
 * Drives many HTTP and WebSocket connections from one thread with a single Boost.Asio context.
 * Opening a connection blocks, but requests, messages and timers only queue work, which RunUntil
 * then runs one handler at a time. Handlers hold plain pointers to their connection, so State
 * keeps connections in deques, where adding one does not move the others, and declares them after
 * the context, so that they are destroyed before it.
 */
#include "support/server/event_loop.h"

#include <deque>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "server/transport/open_files.h"

namespace support {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Error = boost::system::error_code;
using Tcp = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;

constexpr char kHost[] = "127.0.0.1";

// Asio refers to the request, buffer and response without copying them, so they are members and
// must stay untouched until `done` is called. That is why a second request has to wait.
class Http : public AsyncHttp {
public:
    explicit Http(Tcp socket) : socket(std::move(socket)) {}

    void Request(std::string_view path, std::string body, std::string_view token,
                 std::function<void(HttpReply)> done) override
    {
        // Written out directly, to leave as much of the machine as possible to the server.
        request = std::string(body.empty() ? "GET " : "POST ").append(path);
        request.append(" HTTP/1.1\r\nHost: ")
            .append(kHost)
            .append("\r\nAuthorization: Bearer ")
            .append(token);
        request.append("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n")
            .append(body);
        response = {};
        // The write's outcome is ignored: the read alone calls `done`, with status 0 on any error.
        asio::async_write(socket, asio::buffer(request), [](Error, std::size_t) {});
        http::async_read(socket, buffer, response,
                         [this, done = std::move(done)](Error error, std::size_t) {
                             done(error ? HttpReply{}
                                        : HttpReply{static_cast<int>(response.result_int()),
                                                    std::move(response.body())});
                         });
    }

private:
    Tcp socket;
    std::string request;
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
};

class Socket : public AsyncSocket {
public:
    Socket(Tcp tcp, std::string_view path) : socket(std::move(tcp))
    {
        socket.handshake(kHost, path);
        Read();
    }

    void Send(std::string text) override
    {
        outbox.push_back(std::move(text));
        // The front of the outbox is the message being written, and Beast allows one write at a
        // time. Of three quick sends, the first starts writing and the others wait for Write's
        // handler to reach them.
        if (outbox.size() == 1) Write();
    }

    void StopReading() override { isReading = false; }
    // Closes the TCP socket underneath, so no WebSocket close frame is sent.
    void Abort() override { socket.next_layer().close(); }

private:
    void Read()
    {
        socket.async_read(inbox, [this](Error error, std::size_t size) {
            isOpen = !error;
            if (error) return;
            // The view points into the inbox and is valid only during the callback. `isReading` is
            // tested afterwards, so StopReading takes effect at once from inside onMessage; called
            // elsewhere, it lets the pending read finish.
            if (onMessage) onMessage({static_cast<const char*>(inbox.cdata().data()), size});
            inbox.clear();
            if (isReading) Read();
        });
    }

    void Write()
    {
        socket.async_write(asio::buffer(outbox.front()), [this](Error error, std::size_t) {
            outbox.pop_front();
            if (!error && !outbox.empty()) Write();
        });
    }

    boost::beast::websocket::stream<Tcp, false> socket;
    boost::beast::flat_buffer inbox;
    std::deque<std::string> outbox;
    bool isReading = true;
};

}  // namespace

struct EventLoop::State {
    Tcp Connect(std::string_view from = {})
    {
        Tcp socket(context.get_executor());
        if (!from.empty()) {
            socket.open(asio::ip::tcp::v4());
            // Port 0 lets the system pick a free one.
            socket.bind({asio::ip::make_address(from), 0});
        }
        socket.connect({asio::ip::make_address(kHost), port});
        socket.set_option(asio::ip::tcp::no_delay(true));
        return socket;
    }

    std::uint16_t port = 0;
    asio::io_context context{1};
    // Without this guard the context would stop whenever it ran out of work, and RunUntil would
    // give up before its limit.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::deque<Http> connections;
    std::deque<Socket> sockets;
};

EventLoop::EventLoop(std::string_view serverURL) : state(std::make_unique<State>())
{
    state->port = static_cast<std::uint16_t>(
        std::stoi(std::string(serverURL.substr(serverURL.rfind(':') + 1))));
    server::AllowManyConnections();
}

EventLoop::~EventLoop() = default;

AsyncHttp& EventLoop::OpenHttp()
{
    return state->connections.emplace_back(state->Connect());
}

AsyncSocket& EventLoop::OpenSocket(std::string_view path, std::string_view from)
{
    return state->sockets.emplace_back(state->Connect(from), path);
}

void EventLoop::At(Clock::time_point time, std::function<void()> action)
{
    // The handler owns the timer, since destroying it earlier would cancel the wait.
    const auto timer = std::make_shared<asio::steady_timer>(state->context, time);
    timer->async_wait([timer, action = std::move(action)](Error) { action(); });
}

bool EventLoop::RunUntil(const std::function<bool()>& isDone, std::chrono::milliseconds limit)
{
    // The limit covers the whole wait, not each handler. A condition that already holds returns
    // true without running anything.
    const auto end = Clock::now() + limit;
    while (!isDone()) {
        if (state->context.run_one_until(end) == 0) return false;
    }
    return true;
}

}  // namespace support
