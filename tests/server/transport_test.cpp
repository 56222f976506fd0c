#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#include <future>
#include <thread>

#include "server/fixture.h"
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
    void Send(std::string_view text) { send(descriptor, text.data(), text.size(), MSG_NOSIGNAL); }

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
    const Server server({.listen = {.idleTimeout = 50ms, .transferTimeout = 50ms}});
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
