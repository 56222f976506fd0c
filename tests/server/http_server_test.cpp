/*
 * Shows that HttpServer takes its port when constructed but hands no request to its handler until
 * Start. The test connects and sends a full request first, sees that no answer comes, then starts
 * the server and reads the answer to that same request. StartWatcher counts the calls and answers
 * with a default reply.
 */
#include "server/transport/http_server.h"

#include <poll.h>
#include <atomic>

#include <gmock/gmock.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include "server/transport/http.h"

namespace server {
namespace {

namespace asio = boost::asio;
using testing::HasSubstr;

/// Tells whether it was ever called before the test let it start.
class StartWatcher : public HttpHandler {
public:
    std::size_t MaxBodyBytes(std::string_view) const override { return 1 << 10; }

    void Handle(HttpRequest, Respond respond) override
    {
        ++calls;
        if (!isStarted) ++callsBeforeStart;
        respond({});
    }

    SocketService* SocketServiceAt(std::string_view) override { return nullptr; }

    // Atomic, because the server may call the handler on another thread while the test reads these
    // values.
    std::atomic<bool> isStarted = false;
    std::atomic<int> calls = 0;
    std::atomic<int> callsBeforeStart = 0;
};

TEST(HttpServer, ServesNothingBeforeStartAndThenWhatWaitedAtThePort)
{
    StartWatcher handler;
    HttpServer http({}, handler);
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    // The port is taken at once, so the connection and its request wait in it.
    socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<std::uint16_t>(http.Port())});
    asio::write(socket, asio::buffer(std::string_view("POST /call HTTP/1.1\r\nHost: test\r\n"
                                                      "Content-Length: 2\r\n\r\n{}")));
    pollfd waiting{.fd = socket.native_handle(), .events = POLLIN};
    // poll returns 0 when its 200 milliseconds pass with nothing to read.
    EXPECT_EQ(poll(&waiting, 1, 200), 0) << "an answer came before the server started";

    // Set before Start, since the waiting request may reach the handler before Start returns and
    // would then count as early.
    handler.isStarted = true;
    http.Start();
    asio::streambuf reply;
    // Waits for the first line end, which closes the status line; that is all the check below
    // needs.
    asio::read_until(socket, reply, "\r\n");
    EXPECT_THAT(std::string(asio::buffers_begin(reply.data()), asio::buffers_end(reply.data())),
                HasSubstr(" 200 "));
    EXPECT_EQ(handler.calls, 1);
    EXPECT_EQ(handler.callsBeforeStart, 0);
    http.Stop();
}

}  // namespace
}  // namespace server
