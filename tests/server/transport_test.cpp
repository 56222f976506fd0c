#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#include <future>
#include <random>
#include <thread>

#include "server/fixture.h"
#include "server/rules/common/owner_data.h"
#include "support/server/server_process.h"
#include "vorn/core/records/auth/functions.h"
#include "vorn/core/records/profile/functions.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using support::HttpClient;
using support::ServerProcess;

/// One end of a loopback connection, for what no well-behaved client would send.
class Wire {
public:
    explicit Wire(int descriptor = socket(AF_INET, SOCK_STREAM, 0)) : descriptor(descriptor)
    {
        const timeval patience{.tv_sec = 30};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~Wire() { close(descriptor); }
    Wire(const Wire&) = delete;

    void Connect(const std::string& url)
    {
        address.sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)));
        ASSERT_EQ(connect(descriptor, Address(), sizeof address), 0);
    }

    /// Returns the port.
    int Listen()
    {
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(descriptor, Address(), size), 0);
        listen(descriptor, 1);
        getsockname(descriptor, Address(), &size);
        return ntohs(address.sin_port);
    }

    Wire Accept() { return Wire(accept(descriptor, nullptr, nullptr)); }

    /// Before Connect: from another address of this machine, such as 127.0.0.2.
    void ComeFrom(const std::string& from)
    {
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        ASSERT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&source), sizeof source), 0);
    }

    /// Before Connect: lets little of a reply in until it is read, as a client that never reads.
    void ShrinkWindow()
    {
        const int bytes = 4096;
        setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
    }

    bool HasInput()
    {
        pollfd input{.fd = descriptor, .events = POLLIN};
        return poll(&input, 1, 0) == 1;
    }

    void Wait(std::chrono::seconds patience)
    {
        const timeval time{.tv_sec = patience.count()};
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &time, sizeof time);
    }
    void Send(std::string_view text) { send(descriptor, text.data(), text.size(), MSG_NOSIGNAL); }

    /// Closes it with a reset, dropping whatever the other side sent and it did not read.
    void Reset()
    {
        const linger abrupt{.l_onoff = 1, .l_linger = 0};
        setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        close(std::exchange(descriptor, -1));
    }

    /// Up to and with `end`, or until the other side closes; "timed out" if it never does.
    std::string Receive(std::string_view end = {})
    {
        std::string text;
        for (char byte = 0; end.empty() || !text.ends_with(end); text += byte) {
            const auto count = recv(descriptor, &byte, 1, 0);
            if (count < 0 && errno == EAGAIN) return "timed out";
            if (count <= 0) break;
        }
        return text;
    }

private:
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address); }

    int descriptor;
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

std::string Converse(const Server& server, std::string_view sent)
{
    Wire wire;
    wire.Connect(server.URL());
    wire.Send(sent);
    return wire.Receive();
}

TEST(Transport, OneConnectionCarriesManyCallsAndBodiesHaveLimits)
{
    const Server server;
    ApiPlayer ada(server.URL(), "ada");
    EXPECT_EQ(ada.http.Get("/health").status, 200);
    EXPECT_EQ(ada.http.Get("/").status, 404);
    EXPECT_EQ(ada.http.Get(ApiPlayer::PathOf(functions::DeleteAccountMethod)).status, 405);
    EXPECT_EQ(Balance(ada), 1000);
    EXPECT_EQ(ada.http.Connections(), 1);

    EXPECT_THAT(ada.Refusal(functions::UpdateProfileDisplayNameMethod,
                            {.DisplayName = std::string(1 << 20, 'x')})
                    .Message,
                HasSubstr("too large"));
    EXPECT_THAT(
        ada.Refusal(functions::GetProfilesDataMethod, {.Keys = std::vector<std::string>(3000)})
            .Message,
        HasSubstr("too many values"));
    EXPECT_THAT(
        Converse(server,
                 "POST /v1/functions/SetProfilesData HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n"),
        HasSubstr(" 413 "));
    EXPECT_THAT(
        Converse(
            server,
            "POST /v1/account/sign-in HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nFFFFFF\r\n"),
        HasSubstr(" 413 "));
    EXPECT_THAT(Converse(server, "\x16\x03 nonsense\r\n\r\n"), HasSubstr(" 400 "));
}

TEST(Transport, AClientThatStallsIsCutOff)
{
    const Server server(
        {.listen = {.headerTimeout = 50ms, .idleTimeout = 50ms, .transferTimeout = 50ms}});
    EXPECT_EQ(Converse(server, "GET /health HTT"), "");
    EXPECT_EQ(Converse(server, "POST /v1/account/sign-in HTTP/1.1\r\nContent-Length: 9\r\n\r\n{"),
              "");
}

TEST(Transport, WithACertificateItSpeaksOnlyTls)
{
    const support::TemporaryFolder folder;
    const auto certificate = folder.Path() / "certificate.pem", key = folder.Path() / "key.pem";
    ASSERT_EQ(std::system(
                  fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 "
                              "-nodes -subj /CN=test "
                              "-addext subjectAltName=IP:127.0.0.1 -out {} -keyout {} 2>/dev/null",
                              certificate.string(), key.string())
                      .c_str()),
              0);
    const Server server({.listen = {.certificate = certificate, .privateKey = key}});

    ApiPlayer ada(server.URL());
    ada.http = HttpClient(server.URL(), certificate);
    ada.Adopt(
        ada.Do(endpoints::kSignIn, {.Kind = services::SignInKind::CUSTOM_ID, .Secret = "ada"}));
    const std::string save(300'000, 's');
    ada.Do(functions::SetProfilesDataMethod, {.Key = "Cars", .Value = save});
    EXPECT_TRUE(ada.Do(functions::GetProfilesDataMethod).Data.at("Cars").Value == save);
    EXPECT_EQ(HttpClient(base::ReplaceAll(server.URL(), "https", "http")).Get("/health").status, 0);
}

/// A holeshot-server on an empty database of each kind in turn, with its own defaults.
class Budgets : public testing::TestWithParam<DatabaseKind> {
protected:
    void SetUp() override
    {
        if (!support::ScratchDatabase::IsAvailable(GetParam()))
            GTEST_SKIP() << "needs tests/with-postgres";
        database.emplace(GetParam());
        // Reads of stored data are let through here, so that only the network's budgets stop them.
        program.emplace(std::vector<std::string>{
            "--database", database->Address(), "--hash-key", folder.Path() / "key",
            "--account-reads-mb-per-minute", "10000", "--address-reads-mb-per-minute", "10000"});
    }

    support::TemporaryFolder folder;
    std::optional<support::ScratchDatabase> database;
    std::optional<ServerProcess> program;
};

RUN_ON_EACH_DATABASE(Budgets);

/// A connection that has sent a request's header and the first byte of its body.
std::unique_ptr<Wire> StartBody(const std::string& url, std::string_view path, std::size_t bytes,
                                std::string_view token, const std::string& from = "127.0.0.1")
{
    auto wire = std::make_unique<Wire>();
    wire->ComeFrom(from);
    wire->Connect(url);
    wire->Wait(5s);
    wire->Send(fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n", path, bytes));
    if (!token.empty()) wire->Send(fmt::format("Authorization: Bearer {}\r\n", token));
    wire->Send("\r\n{");
    return wire;
}

TEST_P(Budgets, ABodyComesOnlyWithALiveSessionAndInsideItsAddressShare)
{
    const std::string url = program->URL();
    const std::string save = ApiPlayer::PathOf(functions::SetProfilesDataMethod);
    constexpr std::size_t kBody = 16'000'000;
    // Refused before the body, which the server would otherwise wait for.
    for (const std::string_view token : {"", "made-up"}) {
        EXPECT_THAT(StartBody(url, save, kBody, token)->Receive("\r\n"), HasSubstr(" 403 "))
            << token;
    }

    // Four bodies fill an address's 64 MiB, and the fifth is turned away, whichever it is.
    ApiPlayer ada(url, "ada");
    std::vector<std::unique_ptr<Wire>> held;
    for (int i = 0; i < 5; ++i) {
        held.push_back(StartBody(url, save, kBody, ada.token));
    }
    const auto answered = [&] {
        return std::ranges::count_if(held, [](const auto& wire) { return wire->HasInput(); });
    };
    for (int tries = 0; answered() == 0 && tries < 500; ++tries) {
        std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(200ms);
    ASSERT_EQ(answered(), 1);
    const auto busy = std::ranges::find_if(held, [](const auto& wire) { return wire->HasInput(); });
    const std::string header = (*busy)->Receive("\r\n\r\n");
    EXPECT_THAT(header, HasSubstr(" 503 "));
    EXPECT_THAT(header, HasSubstr("Retry-After: 1"));
    held.erase(busy);
    const std::string smallSave(100'000, 's');
    const std::string largerSave(4'000'000, 's');
    EXPECT_TRUE(
        ada.Try(functions::SetProfilesDataMethod, {.Key = "Cars", .Value = largerSave}).error);

    ApiPlayer bob(url);
    bob.http.ComeFrom("127.0.0.2");
    bob.Adopt(
        bob.Do(endpoints::kSignIn, {.Kind = services::SignInKind::CUSTOM_ID, .Secret = "bob"}));
    bob.Do(functions::SetProfilesDataMethod, {.Key = "Cars", .Value = smallSave});

    held.clear();
    for (int tries = 0;
         ada.Try(functions::SetProfilesDataMethod, {.Key = "Cars", .Value = largerSave}).error;
         ++tries) {
        ASSERT_LT(tries, 100) << "the closed connections' bodies still count";
        std::this_thread::sleep_for(20ms);
    }
}

TEST_P(Budgets, RepliesThatAnAddressLeavesUnreadStopAtItsShare)
{
    const std::string url = program->URL();
    ApiPlayer ada(url, "ada");
    std::string save(kMaxProfileDataBytes - 1024, ' ');
    std::ranges::generate(save, [random = std::mt19937(1)]() mutable {
        return static_cast<char>('a' + random() % 26);
    });
    ada.Do(functions::SetProfilesDataMethod, {.Key = "Cars", .Value = save});
    const std::string ask =
        fmt::format("POST {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: 2\r\n\r\n{{}}",
                    ApiPlayer::PathOf(functions::GetProfilesDataMethod), ada.token);

    // Each reply is some 9 MB, of which the kernel takes a few at most.
    std::vector<std::unique_ptr<Wire>> readers(12);
    for (auto& reader : readers) {
        reader = std::make_unique<Wire>();
        reader->ShrinkWindow();
        reader->Connect(url);
        reader->Send(ask);
    }
    int refused = 0;
    for (auto& reader : readers) {
        const std::string header = reader->Receive("\r\n\r\n");
        ASSERT_THAT(header, testing::MatchesRegex("HTTP/1.1 (200|503) .*")) << header;
        if (header.find(" 503 ") != header.npos) ++refused;
    }
    EXPECT_GE(refused, 4);

    HttpClient elsewhere(url);
    elsewhere.ComeFrom("127.0.0.2");
    EXPECT_EQ(
        elsewhere.Post(ApiPlayer::PathOf(functions::GetProfilesDataMethod), "{}", ada.token).status,
        200);
}

TEST(Budgets, OneAddressCannotTakeEveryConnectionNorKeepASilentOne)
{
    ServerProcess program({"--database", kInMemoryDatabase});
    const std::string url = program.URL();
    constexpr int kPerAddress = 512;
    std::vector<std::unique_ptr<Wire>> silent(kPerAddress);
    for (auto& wire : silent) {
        wire = std::make_unique<Wire>();
        wire->Connect(url);
        wire->Send("GET /health HTT");
    }
    const auto start = std::chrono::steady_clock::now();
    Wire oneTooMany;
    oneTooMany.Connect(url);
    oneTooMany.Wait(5s);
    oneTooMany.Send("GET /health HTTP/1.1\r\n\r\n");
    EXPECT_EQ(oneTooMany.Receive(), "");
    HttpClient elsewhere(url);
    elsewhere.ComeFrom("127.0.0.2");
    EXPECT_EQ(elsewhere.Get("/health").status, 200);

    // A header that does not come in seconds closes its connection, and makes room.
    silent.front()->Wait(20s);
    EXPECT_EQ(silent.front()->Receive(), "");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 15s);
    silent.clear();
    for (int tries = 0; HttpClient(url).Get("/health").status != 200; ++tries) {
        ASSERT_LT(tries, 100);
        std::this_thread::sleep_for(20ms);
    }
}

// The reply to a HEAD holds no unsent bytes, and its lease of nothing comes back like any other,
// whatever the address's other replies do meanwhile.
TEST(Budgets, PipelinedHeadsThatAreNeverReadLeaveTheServerWhole)
{
    ServerProcess program({"--database", kInMemoryDatabase});
    const std::string url = program.URL();
    std::string heads;
    for (int i = 0; i < 3'000; ++i) {
        heads += "HEAD /health HTTP/1.1\r\n\r\n";
    }
    for (int round = 0; round < 5; ++round) {
        std::array<Wire, 2> pipelines;
        for (Wire& wire : pipelines) {
            wire.ShrinkWindow();
            wire.Connect(url);
            wire.Send(heads);
        }
        HttpClient beside(url);
        EXPECT_EQ(beside.Get("/health").status, 200) << round;
        std::this_thread::sleep_for(100ms);
        for (Wire& wire : pipelines) {
            wire.Reset();
        }
    }
    for (int tries = 0; HttpClient(url).Get("/health").status != 200; ++tries) {
        ASSERT_LT(tries, 100);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(program.End(SIGTERM), 0) << program.Output();
}

TEST(Budgets, NoConnectionStaysPastTheWhole)
{
    ServerProcess program(
        {"--database", kInMemoryDatabase, "--connections", "6", "--connections-per-address", "4"});
    const std::string url = program.URL();
    std::vector<std::unique_ptr<Wire>> open;
    for (const char* from :
         {"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.2", "127.0.0.2"}) {
        open.push_back(std::make_unique<Wire>());
        open.back()->ComeFrom(from);
        open.back()->Connect(url);
    }
    HttpClient third(url);
    third.ComeFrom("127.0.0.3");
    EXPECT_EQ(third.Get("/health").status, 0);
    open.pop_back();
    const auto fromThird = [&] {
        HttpClient client(url);
        client.ComeFrom("127.0.0.3");
        return client.Get("/health").status;
    };
    for (int tries = 0; fromThird() != 200; ++tries) {
        ASSERT_LT(tries, 100);
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(HttpClient(url).Get("/health").status, 0) << "the first address is at its share";
}

/// The first line of the answer to a request for a room socket, made for that client.
std::string AskForRoomSocket(Wire& wire, const std::string& url, const std::string& forwardedFor)
{
    wire.Connect(url);
    wire.Wait(5s);
    wire.Send(
        fmt::format("GET /v1/rooms HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                    "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                    "Sec-WebSocket-Version: 13\r\nX-Forwarded-For: {}\r\n\r\n",
                    forwardedFor));
    return wire.Receive("\r\n");
}

TEST(Budgets, BehindAProxyEachClientHasItsShareOfRoomSockets)
{
    ServerProcess program({"--database", kInMemoryDatabase, "--behind-proxy"});
    const std::string url = program.URL();
    std::vector<std::unique_ptr<Wire>> sockets(512);
    for (auto& socket : sockets) {
        socket = std::make_unique<Wire>();
        ASSERT_THAT(AskForRoomSocket(*socket, url, "192.0.2.1"), HasSubstr(" 101 "));
    }
    Wire oneTooMany, another;
    EXPECT_THAT(AskForRoomSocket(oneTooMany, url, "192.0.2.1"), HasSubstr(" 503 "));
    EXPECT_THAT(AskForRoomSocket(another, url, "192.0.2.2"), HasSubstr(" 101 "));
}

TEST(Program, GrantsRightsLogsNoSecretAndFinishesItsCallsOnSigterm)
{
    const support::TemporaryFolder folder;
    const std::string database = folder.Path() / "server.db";
    Wire smtp;
    ServerProcess program({"--database", database, "--verbose", "--smtp",
                           fmt::format("smtp://127.0.0.1:{}", smtp.Listen()), "--mail-from",
                           "pit@example.org", "--public-url", "https://example.org/"});
    ApiPlayer ada(program.URL());
    ada.Adopt(ada.Do(endpoints::kRegister, {"ada@example.org", "correct horse"}));
    ada.Ask(endpoints::kSignIn.path, R"({"Secret":"correct horse")");
    EXPECT_EQ(std::filesystem::status(database).permissions(), std::filesystem::perms(0600));

    EXPECT_EQ(
        ServerProcess({"--database", database, "grant", "moderator", "nobody@example.org"}).End(),
        1);
    EXPECT_EQ(
        ServerProcess({"--database", database, "grant", "moderator", "ada@example.org"}).End(), 0);
    EXPECT_TRUE(ada.Do(functions::PostAuthMethod).ProfileChatData->IsModerator);
    EXPECT_EQ(ServerProcess({"revoke", "moderator", ada.id, "--database", database}).End(), 0);
    EXPECT_FALSE(ada.Do(functions::PostAuthMethod).ProfileChatData->IsModerator);

    // The mail server holds this call up until the server has been told to stop.
    auto recovery = std::async(std::launch::async, [&] {
        return ada.Try(endpoints::kSendRecoveryMail, {"ada@example.org"}).error;
    });
    Wire mail = smtp.Accept();
    auto exitCode = std::async(std::launch::async, [&] { return program.End(SIGTERM); });
    for (HttpClient probe(program.URL()); probe.Get("/health").status == 200;) {
        std::this_thread::sleep_for(5ms);
    }
    std::string envelope;
    for (const char* line : {"220 hello\r\n", "250 ok\r\n", "250 ok\r\n", "250 ok\r\n"}) {
        mail.Send(line);
        envelope += mail.Receive("\r\n");
    }
    mail.Send("354 go on\r\n");
    const std::string message = mail.Receive("\r\n.\r\n");
    mail.Send("250 ok\r\n");
    mail.Receive("\r\n");
    mail.Send("221 bye\r\n");

    EXPECT_FALSE(recovery.get());
    EXPECT_EQ(exitCode.get(), 0);
    EXPECT_THAT(envelope, HasSubstr("RCPT TO:<ada@example.org>"));
    EXPECT_THAT(message, HasSubstr("Subject: Set a new Holeshot password\r\n"));
    EXPECT_THAT(message, HasSubstr("\r\nhttps://example.org/recover?token="));
    EXPECT_THAT(program.Output(), HasSubstr("/v1/account/register 200"));
    for (const std::string& secret :
         {ada.token, std::string("correct horse"), std::string("token=")}) {
        EXPECT_THAT(program.Output(), testing::Not(HasSubstr(secret)));
    }
}

TEST(Program, SaysWhyItCannotStartWithoutShowingThePassword)
{
    const support::TemporaryFolder folder;
    for (const char* address :
         {"postgresql://me:hunter2@127.0.0.1:1/x", "postgresql://me:hunter2@[oops"}) {
        ServerProcess program({"--database", address, "--hash-key", folder.Path() / "key"});
        EXPECT_EQ(program.End(), 1);
        EXPECT_THAT(program.Output(),
                    testing::AllOf(HasSubstr("database"), testing::Not(HasSubstr("hunter2"))));
    }
}

}  // namespace
}  // namespace server
