#include "server/security/trusted_proxies.h"

#include <condition_variable>
#include <csignal>
#include <fstream>
#include <mutex>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket.hpp>

#include "base/log.h"
#include "server/fixture.h"
#include "server/transport/http.h"
#include "server/transport/http_server.h"
#include "support/server/server_process.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using support::HttpClient;
using support::HttpReply;
using support::ServerProcess;
using testing::AllOf;
using testing::ElementsAre;

TEST(TrustedProxies, OnlyTheirWordNamesTheClientAndOnlyAsFarAsItIsAnAddress)
{
    const TrustedProxies proxies({"192.0.2.1", "10.0.0.0/8", "2001:db8:1::/48"});
    struct Case {
        std::string_view peer;
        std::vector<std::string_view> fields;
        std::string_view client;
    };
    const Case cases[] = {
        // Anyone else's header is no more than a claim.
        {"203.0.113.9", {"198.51.100.1"}, "203.0.113.9"},
        {"192.0.2.2", {"198.51.100.1"}, "192.0.2.2"},
        {"192.0.2.1", {}, "192.0.2.1"},
        {"192.0.2.1", {"198.51.100.1"}, "198.51.100.1"},
        {"::ffff:192.0.2.1", {" 198.51.100.1 "}, "198.51.100.1"},
        // Whatever the client wrote comes first, and the proxies each add one address.
        {"192.0.2.1", {"192.0.2.66, 198.51.100.1"}, "198.51.100.1"},
        {"192.0.2.1", {"192.0.2.66, 198.51.100.1, 10.4.5.6"}, "198.51.100.1"},
        {"192.0.2.1", {"192.0.2.66", "198.51.100.1, 10.4.5.6"}, "198.51.100.1"},
        {"2001:db8:1:7::2", {"2001:db8:2::9, 2001:db8:1:8::1"}, "2001:db8:2::9"},
        {"192.0.2.1", {"10.1.1.1, 10.4.5.6"}, "10.1.1.1"},
        // Some proxies write the client's port too, and brackets around an IPv6 address.
        {"192.0.2.1", {"198.51.100.1:4000"}, "198.51.100.1"},
        {"192.0.2.1", {"[2001:db8:2::9]:4000"}, "2001:db8:2::9"},
        {"192.0.2.1", {"[2001:db8:2::9]"}, "2001:db8:2::9"},
        {"192.0.2.1", {"[::ffff:198.51.100.1]:80"}, "198.51.100.1"},
        {"192.0.2.1", {"198.51.100.1:4000, 10.4.5.6:443"}, "198.51.100.1"},
        {"192.0.2.1", {"198.51.100.1, [2001:db8:1::5]:65535"}, "198.51.100.1"},
        // What is no address ends the search: the hop that added it counts.
        {"192.0.2.1", {"198.51.100.1, unknown"}, "192.0.2.1"},
        {"192.0.2.1", {"198.51.100.1, nonsense, 10.4.5.6"}, "10.4.5.6"},
        {"192.0.2.1", {""}, "192.0.2.1"},
        {"192.0.2.1", {"198.51.100.1:"}, "192.0.2.1"},
        {"192.0.2.1", {"198.51.100.1:65536"}, "192.0.2.1"},
        {"192.0.2.1", {"198.51.100.1:4000:5"}, "192.0.2.1"},
        {"192.0.2.1", {"198.51.100.1:+80"}, "192.0.2.1"},
        {"192.0.2.1", {"unknown:4000"}, "192.0.2.1"},
        {"192.0.2.1", {"[198.51.100.1]:4000"}, "192.0.2.1"},
        {"192.0.2.1", {"[2001:db8:2::9]4000"}, "192.0.2.1"},
        {"192.0.2.1", {"[2001:db8:2::9"}, "192.0.2.1"},
        {"192.0.2.1", {"198.51.100.1:_hidden"}, "192.0.2.1"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(proxies.ClientOf(each.peer, each.fields), each.client)
            << each.peer << " " << fmt::to_string(fmt::join(each.fields, " | "));
    }
    EXPECT_EQ(TrustedProxies().ClientOf("203.0.113.9", {"198.51.100.1"}), "203.0.113.9");
    EXPECT_TRUE(TrustedProxies(TrustedProxies::Loopback()).Contains("127.0.0.1"));
    EXPECT_TRUE(TrustedProxies(TrustedProxies::Loopback()).Contains("::1"));
    for (const char* wrong :
         {"proxy.example.org", "10.0.0.0/33", "10.0.0.0/", "10.0.0.0/8x", "2001:db8::/129", ""}) {
        EXPECT_THROW(TrustedProxies({wrong}), std::invalid_argument) << wrong;
    }
}

/// Tells whom each call and each socket came from.
class PeerRecorder : public HttpHandler, public SocketService {
public:
    std::size_t MaxBodyBytes(std::string_view) const override { return 1 << 10; }

    void Handle(HttpRequest request, Respond respond) override
    {
        Record(calls, std::move(request.peer));
        respond({});
    }

    SocketService* SocketServiceAt(std::string_view) override { return this; }
    SocketLimits Limits() const override { return {}; }

    std::unique_ptr<SocketListener> OnOpened(std::weak_ptr<Socket>, std::string_view peer) override
    {
        Record(sockets, std::string(peer));
        return nullptr;
    }

    /// A call is recorded before it is answered.
    std::string LastCall()
    {
        const std::scoped_lock lock(mutex);
        return calls.empty() ? "no call" : calls.back();
    }

    /// A socket opens once the answer to its handshake is on its way, so this waits for it.
    std::string Socket(std::size_t number)
    {
        std::unique_lock lock(mutex);
        heard.wait_for(lock, std::chrono::seconds(10), [&] { return sockets.size() >= number; });
        return sockets.size() >= number ? sockets[number - 1] : "not opened";
    }

private:
    void Record(std::vector<std::string>& list, std::string peer)
    {
        const std::scoped_lock lock(mutex);
        list.push_back(std::move(peer));
        heard.notify_all();
    }

    std::mutex mutex;
    std::condition_variable heard;
    std::vector<std::string> calls;
    std::vector<std::string> sockets;
};

/// Opens a WebSocket from that address of this machine, saying that it forwards for another.
void OpenSocket(int port, const std::string& from, const std::string& forwardedFor)
{
    asio::io_context context;
    websocket::stream<asio::ip::tcp::socket> socket(context);
    socket.next_layer().open(asio::ip::tcp::v4());
    socket.next_layer().bind({asio::ip::make_address(from), 0});
    socket.next_layer().connect(
        {asio::ip::make_address("127.0.0.1"), static_cast<std::uint16_t>(port)});
    socket.set_option(websocket::stream_base::decorator(
        [&](websocket::request_type& request) { request.set("X-Forwarded-For", forwardedFor); }));
    socket.handshake("127.0.0.1", "/v1/rooms");
}

/// Calls from that address of this machine, saying that it forwards for 198.51.100.4 if told.
HttpReply CallFrom(const HttpServer& http, const std::string& from, bool forwarding = true)
{
    HttpClient client(fmt::format("http://127.0.0.1:{}", http.Port()));
    client.ComeFrom(from);
    if (forwarding) client.AddHeader("X-Forwarded-For: 198.51.100.4");
    return client.Post("/call", "{}");
}

TEST(TrustedProxies, RoomsTakeTheSameClientAsCalls)
{
    PeerRecorder recorder;
    HttpServer http({.trustedProxies = {"127.0.0.2"}}, recorder);
    http.Start();
    const std::pair<std::string, std::string> cases[] = {{"127.0.0.2", "198.51.100.4"},
                                                         {"127.0.0.3", "127.0.0.3"}};
    std::size_t opened = 0;
    for (const auto& [from, client] : cases) {
        EXPECT_EQ(CallFrom(http, from).status, 200);
        EXPECT_EQ(recorder.LastCall(), client) << from;
        OpenSocket(http.Port(), from, "198.51.100.4");
        EXPECT_EQ(recorder.Socket(++opened), client) << from;
    }
    http.Stop();
}

TEST(TrustedProxies, APeerThatForwardsUntrustedIsNamedInTheLogOnceAnHour)
{
    base::ManualClock clock;
    base::log::Capture warnings(base::log::Level::Warning);
    PeerRecorder recorder;
    HttpServer http({.trustedProxies = {"127.0.0.2"}}, recorder);
    http.Start();
    // The line is written before the call is answered.
    const auto logged = [&](const std::string& from, bool forwarding = true) {
        EXPECT_EQ(CallFrom(http, from, forwarding).status, 200);
        return warnings.Take();
    };
    EXPECT_THAT(logged("127.0.0.3"),
                ElementsAre(AllOf(HasSubstr("127.0.0.3"), HasSubstr("--trusted-proxy 127.0.0.3"))));
    EXPECT_THAT(logged("127.0.0.3"), IsEmpty());
    EXPECT_THAT(logged("127.0.0.4"), ElementsAre(HasSubstr("127.0.0.4")));
    EXPECT_THAT(logged("127.0.0.2"), IsEmpty());
    EXPECT_THAT(logged("127.0.0.5", false), IsEmpty());
    clock.Advance(std::chrono::minutes(59));
    OpenSocket(http.Port(), "127.0.0.3", "198.51.100.4");
    EXPECT_EQ(recorder.Socket(1), "127.0.0.3");
    EXPECT_THAT(warnings.Take(), IsEmpty());
    clock.Advance(std::chrono::minutes(1));
    EXPECT_THAT(logged("127.0.0.3"), ElementsAre(HasSubstr("127.0.0.3")));
    http.Stop();

    // Without proxies the header is believed from nobody, as the operator asked.
    HttpServer alone({}, recorder);
    alone.Start();
    EXPECT_EQ(CallFrom(alone, "127.0.0.6").status, 200);
    EXPECT_THAT(warnings.Take(), IsEmpty());
    alone.Stop();
}

/// A caller from that address of this machine, which may say that it forwards for another.
ApiPlayer From(const std::string& url, const std::string& address, const std::string& client = {})
{
    ApiPlayer caller(url);
    caller.http.ComeFrom(address);
    if (!client.empty()) caller.http.AddHeader("X-Forwarded-For: " + client);
    return caller;
}

std::string SignInAnswer(ApiPlayer caller, const std::string& password, const std::string& proof)
{
    const auto outcome = caller.Try(endpoints::kSignIn, {.Kind = services::SignInKind::PASSWORD,
                                                         .Identity = "ada@example.org",
                                                         .Secret = password,
                                                         .DeviceProof = proof});
    return outcome.error ? outcome.error->Message : "signed in";
}

TEST(TrustedProxies, FromOutsideNoPeerButTheProxyNamesWhoseTriesCountAndTheDeviceGetsIn)
{
    const support::TemporaryFolder folder;
    const auto key = folder.Path() / "server.key";
    const std::vector<std::string> arguments = {
        "--database", folder.Path() / "server.db", "--hash-key", key, "--trusted-proxy",
        "127.0.0.2",  "--trusted-proxy",           "10.0.0.0/8"};
    std::optional<ServerProcess> program(std::in_place, arguments);
    const std::string url = program->URL();
    const std::string proof =
        From(url, "127.0.0.2", "198.51.100.7")
            .Do(endpoints::kRegister, {"ada@example.org", "correct horse", "Ada"})
            .DeviceProof;
    EXPECT_EQ(std::filesystem::status(key).permissions(), std::filesystem::perms(0600));
    EXPECT_THAT(*base::ReadFile(key), testing::MatchesRegex("[0-9a-f]{64}\n"));

    std::vector<std::string> answers;
    for (int i = 0; i < 6; ++i) {
        answers.push_back(
            SignInAnswer(From(url, "127.0.0.3", fmt::format("203.0.113.{}", i)), "guess", ""));
    }
    EXPECT_THAT(answers.back(), HasSubstr("Too many"));

    // Twenty clients, each behind both proxies, fill the account's ceiling.
    for (int client = 0, guesses = 5; guesses < 100; ++client) {
        for (int i = 0; i < 5; ++i, ++guesses) {
            const std::string chain = fmt::format("192.0.2.{}, 10.0.0.9", client);
            SignInAnswer(From(url, "127.0.0.2", chain), "guess", "");
        }
    }
    const auto elsewhere = [&] { return From(url, "127.0.0.2", "198.51.100.8"); };
    EXPECT_THAT(SignInAnswer(elsewhere(), "correct horse", ""), HasSubstr("Too many"));
    EXPECT_EQ(SignInAnswer(elsewhere(), "correct horse", proof), "signed in");

    // The key is kept, so the device is still known to the next process.
    program->End(SIGTERM);
    program.emplace(arguments);
    EXPECT_EQ(
        SignInAnswer(From(program->URL(), "127.0.0.2", "198.51.100.9"), "correct horse", proof),
        "signed in");
}

TEST(TrustedProxies, FromOutsideAProxyThatWritesPortsStillTellsItsClientsApart)
{
    const support::TemporaryFolder folder;
    ServerProcess program(
        {"--database", folder.Path() / "server.db", "--trusted-proxy", "127.0.0.2"});
    const std::string url = program.URL();
    From(url, "127.0.0.2", "198.51.100.7:4000")
        .Do(endpoints::kRegister, {"ada@example.org", "correct horse", "Ada"});
    // Each connection of a client comes from another port of it.
    const std::pair<std::string, std::string> cases[] = {
        {"203.0.113.5:{}", "203.0.113.6:4000"}, {"[2001:db8::7]:{}", "[2001:db8:0:1::8]:4000"}};
    for (const auto& [guesser, other] : cases) {
        const auto from = [&, &guesser = guesser](int port) {
            return From(url, "127.0.0.2", fmt::format(fmt::runtime(guesser), port));
        };
        for (int port = 40000; port < 40005; ++port) {
            EXPECT_THAT(SignInAnswer(from(port), "guess", ""), HasSubstr("Wrong mail")) << guesser;
        }
        EXPECT_THAT(SignInAnswer(from(40005), "correct horse", ""), HasSubstr("Too many"));
        EXPECT_EQ(SignInAnswer(From(url, "127.0.0.2", other), "correct horse", ""), "signed in");
    }
}

TEST(TrustedProxies, TheServerStartsOnlyWithProxiesAndAKeyThatItCanUse)
{
    const support::TemporaryFolder folder;
    const std::string database = folder.Path() / "server.db";
    const auto refusal = [](const std::vector<std::string>& arguments) {
        ServerProcess program(arguments);
        return program.End() == 0 ? "started" : program.Output();
    };
    EXPECT_THAT(refusal({"--trusted-proxy", "proxy.example.org", "--database", database}),
                HasSubstr("proxy.example.org"));
    EXPECT_THAT(refusal({"--database", "postgresql://me@127.0.0.1:1/x"}), HasSubstr("--hash-key"));
    std::ofstream(folder.Path() / "short.key") << "0123abcd\n";
    EXPECT_THAT(refusal({"--database", database, "--hash-key", folder.Path() / "short.key"}),
                HasSubstr("64 hexadecimal digits"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "server.key"));
}

}  // namespace
}  // namespace server
