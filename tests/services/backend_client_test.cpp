/*
 * Checks how the game's backend calls end, over real HTTP on loopback and against scripted
 * replies, and how the secret store copes with a silent desktop bus. OneShotServer answers a
 * single request from its own thread, while BackendCalls runs frames on the test's thread until
 * the call is over. Replies and errors land in the one list `heard`, so a test can check both the
 * words and the number of answers.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>
#include <future>
#include <thread>

#include "engine/time/time.h"
#include "services/secrets/secret_store.h"
#include "support/game_test.h"
#include "support/scripted_backend.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Gives the port.
int ListenOnLoopback(int listener)
{
    // No port is given, so bind picks a free one and getsockname reads it back. Listening begins
    // before the return, so a client may connect before anyone calls accept.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener, 1);
    return ntohs(address.sin_port);
}

/// Accepts one connection on loopback, reads one request of JSON and sends the given bytes.
class OneShotServer {
public:
    explicit OneShotServer(std::string response, std::chrono::milliseconds delay = {})
    {
        url = fmt::format("http://127.0.0.1:{}/", ListenOnLoopback(listener));
        request = std::async(std::launch::async, [this, response, delay] {
            const int peer = accept(listener, nullptr, nullptr);
            std::string received;
            // Stops at the first closing brace, which ends the flat JSON bodies sent here, or when
            // the client hangs up. Reading to the end of the stream could block, as the client
            // keeps it open for the answer.
            for (char c = 0; c != '}' && read(peer, &c, 1) == 1;) {
                received += c;
            }
            std::this_thread::sleep_for(delay);
            // A client that timed out may be gone by now; without the flag the send could raise
            // SIGPIPE and end the test process.
            send(peer, response.data(), response.size(), MSG_NOSIGNAL);
            close(peer);
            return received;
        });
    }

    ~OneShotServer()
    {
        // Wakes an accept that no client has reached, or the wait below would hang. Closing comes
        // last, because the thread still uses the listener.
        shutdown(listener, SHUT_RDWR);
        // After a test has called get() the future is no longer valid, and waiting on it would be
        // undefined.
        if (request.valid()) request.wait();
        close(listener);
    }

    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;
    std::future<std::string> request;
};

std::string Http(const char* status, std::string_view body, const char* headers = "")
{
    return fmt::format("HTTP/1.1 {}\r\n{}Content-Length: {}\r\n\r\n{}", status, headers,
                       body.size(), body);
}

class BackendCalls : public support::GameTest {
protected:
    void Ask(const base::Owner* owner)
    {
        Backend().ExecuteFunction(
            "Ping", "{}",
            {owner,
             [this](const FunctionReply& reply) { heard.push_back(reply.Payload.value_or("")); }},
            {owner, [this](const BackendError& error) { heard.push_back(error.Message); }});
    }

    /// The one thing that a call over HTTP ends in.
    std::string AnswerFrom(HttpSettings settings)
    {
        heard.clear();
        Backend().Connect(MakeHttpTransport(std::move(settings)));
        // Without a session the call would end in "You are not signed in" instead of the answer
        // under test.
        Backend().RestoreSession(Session{.Token = "token"});
        Ask(&caller);
        while (Backend().IsBusy()) {
            RunFrames();
        }
        // Gives a second, unwanted answer time to arrive before the count is checked.
        RunFrames(2);
        EXPECT_EQ(heard.size(), 1u);
        return heard.at(0);
    }

    base::Owner caller;
    std::vector<std::string> heard;
};

TEST_F(BackendCalls, EndOnALaterFrameAndAreDroppedWithTheirOwner)
{
    Backend().ForgetSession();
    std::int64_t askedInFrame = 0;
    engine::time::AfterPhysicsStep().Add(
        {&caller, [&] {
             if (std::exchange(askedInFrame, engine::time::FrameCount()) != 0) return;
             // Dies when this callback returns, so the answer to its call is dropped and just that
             // of `caller` is heard.
             base::Owner closedWindow;
             Ask(&closedWindow);
             Ask(&caller);
         }});
    RunFrames();
    ASSERT_EQ(askedInFrame, engine::time::FrameCount());
    // Even a refusal for want of a session is not delivered within the frame of the call.
    EXPECT_TRUE(heard.empty());
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("You are not signed in"));
}

TEST_F(BackendCalls, ASignInOpensTheSessionThatLaterCallsCarry)
{
    auto& server = support::ScriptedBackend::Install();
    Backend().OnCall.Add({&caller, [this](std::string_view name) {
                              heard.push_back(fmt::format("call {}", name));
                          }});
    // A reply without a token must leave the open session as it is; the next one replaces it with
    // "fresh".
    server.WillReply(SignInReply{});
    server.WillReply(SignInReply{{.Token = "fresh"}});
    server.WillReply(FunctionReply{.Payload = "pong"});

    for (const char* tokenAfterwards : {"token", "fresh"}) {
        Backend().Call(endpoints::kSignIn, {SignInKind::CUSTOM_ID}, nullptr, nullptr);
        RunFrames();
        EXPECT_EQ(Backend().CurrentSession().value().Token, tokenAfterwards);
    }
    heard.clear();
    Ask(&caller);
    RunFrames();
    // The second sign-in carried no token, although a session was open at the time.
    EXPECT_EQ(server.requests.at(1).token, "");
    EXPECT_EQ(server.requests.at(2).token, "fresh");
    EXPECT_THAT(heard, ElementsAre("call Ping", "call Ping", "pong"));
}

TEST_F(BackendCalls, ArePostedAsJsonWithTheToken)
{
    OneShotServer server(Http("200 OK", R"({"Payload":"pong"})"));
    EXPECT_EQ(AnswerFrom({server.url}), "pong");
    EXPECT_THAT(server.request.get(),
                testing::AllOf(HasSubstr("POST /v1/functions/Ping HTTP/1.1"),
                               HasSubstr("Authorization: Bearer token"), HasSubstr("\r\n\r\n{}")));
}

TEST_F(BackendCalls, EveryFailureOfTheNetworkOrServerEndsInOneMessage)
{
    // Following the redirect would end in the unreachable message, so the status in the answer
    // proves that it was not followed. The last case promises 99 bytes and sends 2.
    const std::pair<std::string, const char*> cases[] = {
        {Http("401 Unauthorized", R"({"Code":1326,"Message":"Expired"})"), "Expired"},
        {Http("400 Bad Request", R"({"Code":4,"Message":"Bad"})"), "Bad"},
        {Http("502 Bad Gateway", "<html>"), "The server answered with status 502"},
        {Http("307 Moved", "", "Location: http://127.0.0.1:1/\r\n"),
         "The server answered with status 307"},
        {Http("200 OK", "<html>"), kUnreadableReplyMessage},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}", kUnreachableMessage},
    };
    for (const auto& [response, message] : cases) {
        // The temporary server lives until the whole comparison is done, so it is there to answer
        // while AnswerFrom runs.
        EXPECT_EQ(AnswerFrom({OneShotServer(response).url}), message);
    }
    EXPECT_EQ(
        AnswerFrom({.serverURL = OneShotServer(Http("200 OK", "{}"), 1s).url, .timeout = 50ms}),
        kUnreachableMessage);
    EXPECT_EQ(AnswerFrom({"http://127.0.0.1:1"}), kUnreachableMessage);
    EXPECT_THAT(AnswerFrom({"http://192.0.2.1"}), HasSubstr("not encrypted"));
    EXPECT_THAT(AnswerFrom({"file:///etc"}), HasSubstr("not a web address"));
}

using SystemSecrets = support::GameTest;

TEST_F(SystemSecrets, NeverWaitForASilentStoreAndStayInMemoryOnceItHasFailed)
{
    // A desktop's bus that takes connections and never says a word.
    const int bus = socket(AF_INET, SOCK_STREAM, 0);
    const std::string address = fmt::format("tcp:host=127.0.0.1,port={}", ListenOnLoopback(bus));
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    base::log::Capture warnings(base::log::Level::Warning);

    const auto store = OpenSystemSecretStore("test");
    EXPECT_FALSE(store->IsSettled("other"));
    pollfd caller{bus, POLLIN};
    // The listener becomes readable once the store's connection is queued, though nobody accepts
    // it. The next calls therefore run while the store is waiting for the bus.
    ASSERT_EQ(poll(&caller, 1, 20'000), 1);
    store->Write("name", "hidden");
    EXPECT_EQ(store->Read("name"), "hidden");
    EXPECT_FALSE(store->IsSettled("other"));

    // Ends the pending connection, so the attempt to reach the bus fails at last. What was written
    // before must then still be read from memory.
    close(bus);
    EXPECT_FALSE(store->Read("other"));
    EXPECT_TRUE(store->IsSettled("other"));
    EXPECT_FALSE(store->IsLasting());
    EXPECT_EQ(store->Read("name"), "hidden");
    store->Erase("name");
    EXPECT_FALSE(store->Read("name"));
    EXPECT_THAT(warnings.Take(), ElementsAre(HasSubstr("No secret store")));
}

}  // namespace
}  // namespace services
