/*
 * Sends real HTTP requests to a small server on a loopback socket and checks how replies, failures
 * and redirects are reported. The server accepts and answers on a worker thread, while the test
 * thread runs frames until the callback has filled a shared HttpReply. The requests it records
 * belong to the worker until Requests joins it, so a test asks for them last, and once per Answer.
 */
#include "services/http/form_post.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include "base/web_address.h"
#include "services/http/web_request.h"

#include "support/game_test.h"

namespace services {
namespace {

/// Listens on loopback and answers a request on each connection with the next of its replies;
/// after the last, or once refused, it takes no more.
class LoopbackServer {
public:
    // The port is left at zero, so the system picks a free one and getsockname reads it back for
    // the URL. Listening begins here, before any worker exists, so a client that connects ahead of
    // Answer waits in the backlog.
    LoopbackServer()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        url = fmt::format("http://127.0.0.1:{}/page", port);
    }

    explicit LoopbackServer(std::string reply) : LoopbackServer() { Answer({std::move(reply)}); }

    ~LoopbackServer()
    {
        // Wakes a worker that still waits in accept; without it the join below could wait forever
        // for a connection that no one makes.
        Refuse();
        // After Requests, or without Answer, there is nothing to join. The listener is closed only
        // afterwards, so the worker never uses a descriptor that is gone.
        if (worker.joinable()) worker.join();
        close(listener);
    }

    void Answer(std::vector<std::string> replies)
    {
        worker = std::jthread([this, replies = std::move(replies)] {
            for (const std::string& reply : replies) {
                const int client = accept(listener, nullptr, nullptr);
                // Refuse makes accept fail, which ends the loop with the remaining replies unsent.
                if (client < 0) break;
                // The request is read to its end first, because closing a socket with unread input
                // can reset the connection and lose the reply.
                requests.push_back(ReadRequest(client));
                // Without MSG_NOSIGNAL, a client that has hung up would end the test process with
                // SIGPIPE.
                send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
                close(client);
            }
            Refuse();
        });
    }

    // Shutting down, unlike closing, wakes accept and keeps the descriptor valid for the worker.
    // It may run more than once, from either thread.
    void Refuse() const { shutdown(listener, SHUT_RDWR); }

    /// The requests that came, each as it was sent, once the last reply has gone or the server
    /// has been refused.
    const std::vector<std::string>& Requests()
    {
        // The join orders the worker's writes before this read. A second call would throw, as the
        // thread is no longer joinable.
        worker.join();
        return requests;
    }

    int port = 0;
    std::string url;

private:
    /// The head, and as much of the body as it announces.
    static std::string ReadRequest(int client)
    {
        std::string request;
        // Reading byte by byte stops exactly at the blank line, so the announced length still
        // counts the whole body. A closed connection ends the loop too.
        for (char c; !request.ends_with("\r\n\r\n") && read(client, &c, 1) == 1;) {
            request += c;
        }
        const std::size_t length = request.find("Content-Length: ");
        // The 16 skips "Content-Length: ", and stoul stops at the line's end: "Content-Length:
        // 32\r\n" gives 32. A request without the header has no body to wait for.
        std::size_t bodyBytes =
            length == std::string::npos ? 0 : std::stoul(request.substr(length + 16));
        for (char c; bodyBytes > 0 && read(client, &c, 1) == 1; --bodyBytes) {
            request += c;
        }
        return request;
    }

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::vector<std::string> requests;
    std::jthread worker;
};

class FormPostTest : public support::GameTest {
protected:
    HttpReply Post(std::string_view url)
    {
        // Shared with the callback, so that a reply which comes after RunUntil has thrown still
        // has somewhere to go.
        const auto reply = std::make_shared<HttpReply>();
        PostForm(url, {{"Message", "a+b&c=é END"}},
                 [reply](const HttpReply& got) { *reply = got; });
        RunUntil(
            "a reply",
            [&] {
                // Gives the socket and the worker thread real time between two looks at the
                // outcome.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return reply->outcome != HttpOutcome::InProgress;
            },
            60);
        return *reply;
    }
};

TEST_F(FormPostTest, SendsAnEscapedFormAndReadsTheAnswer)
{
    LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    const HttpReply reply = Post(server.url);
    EXPECT_EQ(reply.outcome, HttpOutcome::Success);
    EXPECT_EQ(reply.body, "ok");
    // The plus, ampersand and equals sign must be escaped or they would change the form's meaning;
    // é becomes its two UTF-8 bytes, C3 and A9. The blank line in the match shows that this is the
    // whole body, and the single element that the form was sent once.
    EXPECT_THAT(
        server.Requests(),
        testing::ElementsAre(testing::EndsWith("\r\n\r\nMessage=a%2Bb%26c%3D%C3%A9%20END")));
}

TEST_F(FormPostTest, TellsTheKindsOfFailureApart)
{
    // The temporary server lives to the end of the full expression, so it is still there while
    // Post waits.
    EXPECT_EQ(Post(LoopbackServer("HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n").url).outcome,
              HttpOutcome::ProtocolError);
    // Nine bytes are announced, but the connection closes after the three of "cut".
    EXPECT_EQ(Post(LoopbackServer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut").url).outcome,
              HttpOutcome::DataProcessingError);
    // Here the connection is accepted and closed without even a status line; the next address
    // names no host at all.
    EXPECT_EQ(Post(LoopbackServer("").url).outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(Post("/Dwyx/Register.php").outcome, HttpOutcome::ConnectionError);
}

TEST_F(FormPostTest, ARedirectThatTheCheckRefusesIsNotFollowed)
{
    struct Case {
        std::string_view to;  ///< With "{}" for the server's port.
        bool isAllowed;
    };
    for (const auto& [to, isAllowed] :
         {Case{"/secret", false}, Case{"http://127.0.0.1:{}/secret", false},
          Case{"http://localhost:{}/secret", false}, Case{"/secret", true}}) {
        SCOPED_TRACE(fmt::format("{} {}", to, isAllowed));
        // Started without replies, since an absolute Location needs the port, which is known only
        // once the server is bound.
        LoopbackServer server;
        const std::string target = fmt::format(fmt::runtime(to), server.port);
        // The server takes one request per connection, so the client is told to open another for
        // the target.
        server.Answer({fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\nContent-Length: 0\r\n"
                                   "Connection: close\r\n\r\n",
                                   target),
                       "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nsecret"});
        // The page given is let through, and beyond it only public hosts.
        const std::string page = server.url;
        // The first page is on loopback itself and passes only by the exact match; "/secret" on
        // the same server differs from it and must pass the public test.
        const AddressCheck check = [page, allowsAll = isAllowed](std::string_view url) {
            return allowsAll || url == page || base::IsPublicWebAddress(url);
        };
        const auto reply = std::make_shared<HttpReply>();
        SendWebRequest(
            page, std::nullopt, 100, [reply](const HttpReply& got) { *reply = got; }, check);
        RunUntil("a reply", [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return reply->outcome != HttpOutcome::InProgress;
        });
        // When the redirect is refused, the worker still waits for a second connection, and the
        // join in Requests would never return.
        server.Refuse();
        // One request means that the target was never contacted, not merely that its answer was
        // dropped.
        EXPECT_EQ(server.Requests().size(), isAllowed ? 2 : 1);
        EXPECT_EQ(reply->outcome == HttpOutcome::Success, isAllowed);
        EXPECT_EQ(reply->body, isAllowed ? "secret" : "");
    }
}

}  // namespace
}  // namespace services
