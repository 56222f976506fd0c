#include "services/http/form_post.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "support/game_test.h"

namespace services {
namespace {

/// Listens on loopback, and gives a fixed answer to the first request that ends in "END".
class OneReplyServer {
public:
    explicit OneReplyServer(std::string reply)
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), size);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/page", ntohs(address.sin_port));
        worker = std::jthread([=, this] {
            const int client = accept(listener, nullptr, nullptr);
            for (char c; !request.ends_with("END") && read(client, &c, 1) == 1;) {
                request += c;
            }
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
            Refuse();
        });
    }

    ~OneReplyServer()
    {
        Refuse();
        if (worker.joinable()) worker.join();
        close(listener);
    }

    void Refuse() const { shutdown(listener, SHUT_RDWR); }

    const std::string& Request()
    {
        worker.join();
        return request;
    }

    std::string url;

private:
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string request;
    std::jthread worker;
};

class FormPostTest : public support::GameTest {
protected:
    HttpReply Post(std::string_view url)
    {
        const auto reply = std::make_shared<HttpReply>();
        PostForm(url, {{"Message", "a+b&c=é END"}},
                 [reply](const HttpReply& got) { *reply = got; });
        RunUntil(
            "a reply",
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return reply->outcome != HttpOutcome::InProgress;
            },
            60);
        return *reply;
    }
};

TEST_F(FormPostTest, SendsAnEscapedFormAndReadsTheAnswer)
{
    OneReplyServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    const HttpReply reply = Post(server.url);
    EXPECT_EQ(reply.outcome, HttpOutcome::Success);
    EXPECT_EQ(reply.body, "ok");
    EXPECT_THAT(server.Request(), testing::EndsWith("\r\n\r\nMessage=a%2Bb%26c%3D%C3%A9%20END"));
}

TEST_F(FormPostTest, TellsTheKindsOfFailureApart)
{
    EXPECT_EQ(Post(OneReplyServer("HTTP/1.1 404 No\r\nContent-Length: 0\r\n\r\n").url).outcome,
              HttpOutcome::ProtocolError);
    EXPECT_EQ(Post(OneReplyServer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut").url).outcome,
              HttpOutcome::DataProcessingError);
    EXPECT_EQ(Post(OneReplyServer("").url).outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(Post("/Dwyx/Register.php").outcome, HttpOutcome::ConnectionError);
}

}  // namespace
}  // namespace services
