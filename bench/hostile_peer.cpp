#include "hostile_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <stdexcept>

#include <fmt/core.h>

#include "support/server/api_player.h"
#include "vorn/core/records/profile/functions.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
namespace functions = vorn::AzureFunctions;

constexpr std::size_t kBodyBytes = 16 << 20;  // As large as the server takes.
constexpr int kHeldBodies = 140;
constexpr int kQueuedBodies = 64;
constexpr int kReaders = 16;
constexpr int kUnreadReaders = 120;
constexpr int kMostFloodConnections = 25'000;
constexpr std::size_t kProfileBytes = 12 << 20;
constexpr auto kSendTimeout = 2s;
constexpr int kSavers = 512;  // As many connections as an address may hold by default.
constexpr std::size_t kSaveBytes = 200;

/// A connection from `from`, or -1.
int Connect(const std::string& host, int port, const std::string& from)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in remote{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, host.c_str(), &remote.sin_addr);
    const timeval timeout{.tv_sec = kSendTimeout / 1s};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

bool SendAll(int socket, std::string_view bytes, const std::atomic<bool>& isStopped)
{
    while (!bytes.empty() && !isStopped) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EAGAIN) continue;
        if (sent <= 0) return false;
        bytes.remove_prefix(sent);
    }
    return bytes.empty();
}

std::string Request(std::string_view path, std::string_view token, std::size_t bodyBytes)
{
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n"
        "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n",
        path, token, bodyBytes);
}

/// A body for SetProfilesData as large as the server takes.
std::string LargeBody()
{
    const std::string head = R"({"Key":"Cars","Value":")";
    const std::string tail = R"("})";
    return head + std::string(kBodyBytes - head.size() - tail.size(), 'x') + tail;
}

struct Reply {
    int status = 0;  ///< 0 when the connection failed.
    std::size_t bytes = 0;
};

/// Reads one reply with a body of Content-Length bytes, and keeps only its head.
Reply ReadReply(int socket, const std::atomic<bool>& isStopped)
{
    std::string head;
    char buffer[64 << 10];
    Reply reply;
    std::size_t left = std::string::npos;  // Of the body, once the head is read.
    while (!isStopped) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EAGAIN) continue;
        if (got <= 0) return {};
        if (left != std::string::npos) {
            left -= std::min<std::size_t>(left, got);
            if (left == 0) return reply;
            continue;
        }
        head.append(buffer, got);
        const std::size_t end = head.find("\r\n\r\n");
        if (end == std::string::npos) continue;
        reply.status = std::atoi(head.c_str() + head.find(' ') + 1);
        const std::size_t field = head.find("Content-Length: ");
        if (field == std::string::npos || field > end) return reply;
        reply.bytes = std::stoul(head.substr(field + 16));
        left = reply.bytes - std::min(reply.bytes, head.size() - end - 4);
        if (left == 0) return reply;
    }
    return {};
}

/// A profile's worth of letters that packing does not shrink much, as a real save is.
std::string Incompressible()
{
    constexpr std::string_view kLetters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";
    std::minstd_rand random(42);
    std::string text(kProfileBytes - 8, ' ');
    for (char& letter : text) {
        letter = kLetters[random() % kLetters.size()];
    }
    return text;
}

/// Sends the request over and over, on a new connection whenever one fails, until stopped.
void Repeat(const std::string& host, int port, const std::string& from, std::string_view request,
            const std::atomic<bool>& isStopped, const std::function<void(const Reply&)>& answered)
{
    while (!isStopped) {
        const int socket = Connect(host, port, from);
        if (socket < 0) {
            std::this_thread::sleep_for(10ms);
            continue;
        }
        while (!isStopped && SendAll(socket, request, isStopped)) {
            const Reply reply = ReadReply(socket, isStopped);
            if (reply.status == 0) break;
            answered(reply);
        }
        close(socket);
    }
}

void RaiseOpenFileLimit()
{
    constexpr rlim_t kFiles = 65'536;
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, kFiles);
    limit.rlim_max = std::max(limit.rlim_max, kFiles);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

HostilePeer::HostilePeer(std::string host, int port, std::string from)
    : host(std::move(host)), port(port), from(std::move(from))
{
}

HostilePeer::~HostilePeer()
{
    Stop();
}

void HostilePeer::Prepare()
{
    support::ApiPlayer hoarder(fmt::format("http://{}:{}", host, port));
    hoarder.http.ComeFrom(from);
    hoarder.Adopt(hoarder.Do(services::endpoints::kSignIn,
                             {.Kind = services::SignInKind::CUSTOM_ID, .Secret = "hoarder"}));
    hoarder.Do(functions::SetProfilesDataMethod, {.Key = "Cars", .Value = Incompressible()});
    token = hoarder.token;

    support::ApiPlayer saver(fmt::format("http://{}:{}", host, port));
    saver.http.ComeFrom(from);
    saver.Adopt(saver.Do(services::endpoints::kSignIn,
                         {.Kind = services::SignInKind::CUSTOM_ID, .Secret = "saver"}));
    saverToken = saver.token;
}

void HostilePeer::Start()
{
    RaiseOpenFileLimit();
    body = LargeBody();
    for (int i = 0; i < kHeldBodies; ++i) {
        threads.emplace_back([this] { HoldBody(); });
    }
    for (int i = 0; i < kQueuedBodies; ++i) {
        threads.emplace_back([this] { QueueBodies(); });
    }
    for (int i = 0; i < kReaders; ++i) {
        threads.emplace_back([this] { ReadProfiles(); });
    }
    threads.emplace_back([this] { LeaveProfilesUnread(); });
    threads.emplace_back([this] { Flood(); });
    threads.emplace_back([this] { MakeAccounts(); });
}

void HostilePeer::StartSaving()
{
    RaiseOpenFileLimit();
    for (int i = 0; i < kSavers; ++i) {
        threads.emplace_back([this, i] { Save(i); });
    }
}

void HostilePeer::Stop()
{
    isStopped = true;
    threads.clear();
    isStopped = false;
}

/// All but the last byte of a body, sent before the token is looked at, and then silence.
void HostilePeer::HoldBody()
{
    const int socket = Connect(host, port, from);
    if (socket < 0) return;
    const auto path = support::ApiPlayer::PathOf(functions::SetProfilesDataMethod);
    if (SendAll(socket, Request(path, "", body.size()), isStopped))
        SendAll(socket, std::string_view(body).substr(0, body.size() - 1), isStopped);
    while (!isStopped) {
        std::this_thread::sleep_for(50ms);
    }
    close(socket);
}

/// Whole bodies with a made-up token, one after another.
void HostilePeer::QueueBodies()
{
    const std::string head = Request(support::ApiPlayer::PathOf(functions::SetProfilesDataMethod),
                                     "made-up", body.size());
    while (!isStopped) {
        const int socket = Connect(host, port, from);
        if (socket < 0) {
            std::this_thread::sleep_for(10ms);
            continue;
        }
        while (!isStopped && SendAll(socket, head, isStopped) && SendAll(socket, body, isStopped) &&
               ReadReply(socket, isStopped).status != 0) {
            ++tally.bodies;
        }
        close(socket);
    }
}

/// Silent connections, as many as can be had.
void HostilePeer::Flood()
{
    std::vector<int> sockets;
    while (!isStopped && std::ssize(sockets) < kMostFloodConnections) {
        const int socket = Connect(host, port, from);
        if (socket < 0) {
            std::this_thread::sleep_for(1ms);
            continue;
        }
        sockets.push_back(socket);
        tally.connections = std::ssize(sockets);
    }
    while (!isStopped) {
        std::this_thread::sleep_for(50ms);
    }
    for (const int socket : sockets) {
        close(socket);
    }
}

void HostilePeer::ReadProfiles()
{
    const std::string request =
        Request(support::ApiPlayer::PathOf(functions::GetProfilesDataMethod), token, 2) + "{}";
    Repeat(host, port, from, request, isStopped, [this](const Reply& reply) {
        if (reply.bytes >= kProfileBytes / 2) ++tally.profileReads;
    });
}

/// Asks for the profile on many connections and never reads what comes.
void HostilePeer::LeaveProfilesUnread()
{
    const std::string request =
        Request(support::ApiPlayer::PathOf(functions::GetProfilesDataMethod), token, 2) + "{}";
    std::vector<int> sockets;
    for (int i = 0; i < kUnreadReaders && !isStopped; ++i) {
        const int socket = Connect(host, port, from);
        if (socket < 0) continue;
        sockets.push_back(socket);
        SendAll(socket, request, isStopped);
    }
    while (!isStopped) {
        std::this_thread::sleep_for(50ms);
    }
    for (const int socket : sockets) {
        close(socket);
    }
}

void HostilePeer::MakeAccounts()
{
    int number = 0;
    while (!isStopped) {
        const int socket = Connect(host, port, from);
        if (socket < 0) {
            std::this_thread::sleep_for(10ms);
            continue;
        }
        for (; !isStopped; ++number) {
            const std::string body =
                base::ToJson(services::SignInRequest{.Kind = services::SignInKind::DEVICE_ID,
                                                     .Secret = fmt::format("device {}", number)},
                             services::kWireStyle);
            if (!SendAll(socket, Request(services::endpoints::kSignIn.path, "", body.size()) + body,
                         isStopped))
                break;
            const Reply reply = ReadReply(socket, isStopped);
            if (reply.status == 0) break;
            ++(reply.status == 200 ? tally.accounts : tally.refusedAccounts);
        }
        close(socket);
    }
}

/// Small saves of a key of the connection's own, one after another.
void HostilePeer::Save(int connection)
{
    const std::string body =
        base::ToJson(vorn::FunctionKeyPairRequest{.Key = fmt::format("Slot{}", connection),
                                                  .Value = std::string(kSaveBytes, 'x')},
                     services::kWireStyle);
    const std::string request =
        Request(support::ApiPlayer::PathOf(functions::SetProfilesDataMethod), saverToken,
                body.size()) +
        body;
    Repeat(host, port, from, request, isStopped, [this](const Reply& reply) {
        ++(reply.status == 200 ? tally.saves : tally.refusedSaves);
    });
}

}  // namespace bench
