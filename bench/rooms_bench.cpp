#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <deque>
#include <thread>

#include "base/json.h"
#include "bench.h"
#include "server/sql/database.h"
#include "services/backend/wire/rooms.h"
#include "support/server/event_loop.h"
#include "support/server/http_client.h"
#include "support/server/server_process.h"

namespace {

namespace rooms = services::rooms;
using namespace std::chrono_literals;
using Clock = support::EventLoop::Clock;

constexpr int kRooms = 2000;
constexpr int kPlayers = 2 * kRooms;
constexpr auto kRaceTime = 15s;
constexpr auto kShiftInterval = 1s;
constexpr std::size_t kCarBytes = 8 << 10;
/// Beside a hostile crowd, the race is shorter: there are many crowds to measure.
constexpr auto kHostileRaceTime = 5s;
/// What one address's connections spend their allowance on, as the room service grants it.
constexpr double kCreditsPerSecond = 50;
constexpr std::size_t kBytesPerCredit = 4 << 10;
constexpr std::size_t kMessageBytes = 160 << 10;
constexpr char kHostileAddress[] = "127.9.0.1";
constexpr auto kHealthInterval = 50ms;

struct Racer {
    support::AsyncSocket& socket;
    Racer* opponent = nullptr;
    std::string shift;
    std::deque<Clock::time_point> shiftsUnderWay;

    void Send(const rooms::Request& request) { socket.Send(base::ToJson(request, rooms::kStyle)); }
};

class Meet {
public:
    explicit Meet(const std::string& serverURL) : loop(serverURL)
    {
        for (int room = 0; room < kRooms; ++room) {
            // Each party from an address of its own, as the room service forgives one address
            // only so many parties an hour, and seats only so many of its players.
            const std::string address = fmt::format("127.1.{}.{}", room / 250, room % 250 + 1);
            Racer& host = Enter(rooms::EntryKind::Create, room, 1, address);
            Racer& guest = Enter(rooms::EntryKind::Join, room, 2, address);
            host.opponent = &guest;
            guest.opponent = &host;
        }
    }

    /// Reports under `label`.
    void Race(std::chrono::seconds time, std::string_view label)
    {
        milliseconds.clear();
        const Clock::time_point start = Clock::now() + 1s;
        const std::size_t shifts = kPlayers * (time / kShiftInterval);
        for (std::size_t i = 0; i < shifts; ++i) {
            loop.At(start + Clock::duration(kShiftInterval) * i / kPlayers,
                    [&racer = racers[i % kPlayers]] {
                        racer.shiftsUnderWay.push_back(Clock::now());
                        racer.socket.Send(racer.shift);
                    });
        }
        loop.RunUntil([&] { return milliseconds.size() == shifts; }, 2 * time + 2s);

        const std::string prefix = label.empty() ? "" : std::string(label) + "_";
        bench::Report(prefix + "relay_p50_ms", bench::Percentile(milliseconds, 0.5), "ms");
        bench::Report(prefix + "relay_p99_ms", bench::Percentile(milliseconds, 0.99), "ms");
        bench::Report(prefix + "relay_max_ms", bench::Percentile(milliseconds, 1), "ms");
        bench::Report(prefix + "lost", static_cast<double>(shifts - milliseconds.size()),
                      "messages");
    }

private:
    Racer& Enter(rooms::EntryKind kind, int room, int number, std::string_view from = {})
    {
        Racer& racer = racers.emplace_back(Racer{loop.OpenSocket(rooms::kPath, from)});
        racer.shift = base::ToJson(rooms::Request{.Call = {{number, rooms::CallName::ShiftGear}}},
                                   rooms::kStyle);
        racer.socket.onMessage = [this, &racer](std::string_view text) { Hear(racer, text); };
        racer.Send({.Hello = rooms::Hello{.Nickname = "Racer"}});
        racer.Send({.ChangePlayer = {{.Properties = {{{"Car", std::string(kCarBytes, 'x')}}}}}});
        racer.Send({.Enter = {{kind, fmt::format("Party#{}", room)}}});
        racer.Send({.Spawn = {{"Cars/Model/A/Bench"}}});
        if (!loop.RunUntil([this] { return seated == racers.size(); }))
            throw std::runtime_error("a racer found no seat");
        return racer;
    }

    void Hear(Racer& racer, std::string_view text)
    {
        if (text.starts_with(R"({"Joined")")) ++seated;
        if (!text.starts_with(R"({"Call")")) return;
        auto& sent = racer.opponent->shiftsUnderWay;
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - sent.front()).count());
        sent.pop_front();
    }

    support::EventLoop loop;
    std::deque<Racer> racers;
    std::size_t seated = 0;
    std::vector<double> milliseconds;
};

std::string Request(const rooms::Request& request)
{
    return base::ToJson(request, rooms::kStyle);
}

std::string Repeated(std::string_view piece, std::size_t bytes)
{
    std::string text;
    while (text.size() + piece.size() <= bytes) {
        text += piece;
    }
    return text;
}

std::string WithCar(std::string car)
{
    return Request({.ChangePlayer = {{.Properties = {{{"Car", std::move(car)}}}}}});
}

/// JSON nested as deep as killed the service once.
std::string DeepJson()
{
    constexpr int kDepth = 22'756;
    return std::string(kDepth, '[') + std::string(kDepth, ']');
}

std::string ManyKeys()
{
    std::string object = "{";
    for (int key = 0; object.size() < rooms::kMaxPlayerPropertyBytes - 64; ++key) {
        object += fmt::format(R"("k{}":0,)", key);
    }
    object.back() = '}';
    return object;
}

/// A costly kind of message, which hostile connections send as often as their allowance lets
/// them.
struct Costly {
    std::string_view name;
    std::string message;
};

std::vector<Costly> CostlyKinds()
{
    const std::size_t most = rooms::kMaxPlayerPropertyBytes - 64;
    return {
        {"deep_json", WithCar(DeepJson())},
        {"many_keys", WithCar(ManyKeys())},
        {"latin_words", WithCar(Repeated("a ", most))},
        {"cyrillic_words", WithCar(Repeated("д ", most))},
        {"bad_words", WithCar(Repeated("fuck ", most))},
        {"long_nickname",
         Request({.ChangePlayer = {{.Nickname = Repeated("a ", kMessageBytes - 64)}}})},
        // Each goes into the message as six bytes.
        {"control_characters", WithCar(std::string(kMessageBytes / 7, '\x01'))},
    };
}

/// Connections of one address that spend their allowance on one kind of message, each opened
/// anew when the service drops it. On a thread and loop of their own, so that their sending does
/// not delay the honest players' own.
class Crowd {
public:
    Crowd(const std::string& url, int size, std::string message) : message(std::move(message))
    {
        const double credits = 1.0 + static_cast<double>(this->message.size() / kBytesPerCredit);
        interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(credits / kCreditsPerSecond));
        thread = std::jthread([this, url, size](std::stop_token stop) { Run(url, size, stop); });
    }

    /// Stops; then the totals can be read.
    void Stop()
    {
        thread.request_stop();
        thread.join();
    }
    int Sent() const { return sent; }
    int Reopened() const { return reopened; }

private:
    struct Member {
        support::AsyncSocket* socket;
        Clock::time_point due;
    };

    void Run(const std::string& url, int size, const std::stop_token& stop)
    {
        support::EventLoop loop(url);
        std::vector<Member> members;
        for (int i = 0; i < size; ++i) {
            members.push_back({Open(loop), Clock::now() + interval * i / size});
        }
        while (!stop.stop_requested()) {
            loop.RunUntil([] { return false; }, 2ms);
            const Clock::time_point now = Clock::now();
            for (Member& member : members) {
                if (now < member.due) continue;
                if (!member.socket->isOpen) {
                    member.socket = Open(loop);
                    ++reopened;
                }
                member.socket->Send(message);
                member.due = now + interval;
                ++sent;
            }
        }
        for (const Member& member : members) {
            member.socket->Abort();
        }
    }

    support::AsyncSocket* Open(support::EventLoop& loop)
    {
        support::AsyncSocket& socket = loop.OpenSocket(rooms::kPath, kHostileAddress);
        socket.Send(Request({.Hello = rooms::Hello{.Nickname = "Hostile"}}));
        return &socket;
    }

    std::string message;
    Clock::duration interval{};
    std::atomic<int> sent = 0;
    std::atomic<int> reopened = 0;
    std::jthread thread;  ///< Last: it uses the rest.
};

/// Connections of one address that each start a message and never finish it, sending empty
/// fragments as fast as they can; on a thread of their own, for no test client sends such frames.
class Fragmenters {
public:
    Fragmenters(const std::string& url, int size)
        : port(std::stoi(url.substr(url.rfind(':') + 1))), sockets(size, -1)
    {
        thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    int Reopened() const { return reopened; }

private:
    int Open()
    {
        const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, kHostileAddress, &from.sin_addr);
        bind(descriptor, reinterpret_cast<sockaddr*>(&from), sizeof from);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        if (connect(descriptor, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            close(descriptor);
            return -1;
        }
        const std::string upgrade = fmt::format(
            "GET {} HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: "
            "Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
            "Sec-WebSocket-Version: 13\r\n\r\n",
            rooms::kPath);
        send(descriptor, upgrade.data(), upgrade.size(), MSG_NOSIGNAL);
        std::string reply;
        for (char byte = 0; !reply.ends_with("\r\n\r\n") && recv(descriptor, &byte, 1, 0) == 1;) {
            reply += byte;
        }
        // A text frame that is not the last, masked by zeros as a client's must be.
        const char first[] = {0x01, static_cast<char>(0x81), 0, 0, 0, 0, '{'};
        send(descriptor, first, sizeof first, MSG_NOSIGNAL);
        return descriptor;
    }

    void Run(const std::stop_token& stop)
    {
        // Empty continuation frames that are not the last, many to a write.
        const char frame[] = {0x00, static_cast<char>(0x80), 0, 0, 0, 0};
        std::string frames;
        for (int i = 0; i < 100; ++i) {
            frames.append(frame, sizeof frame);
        }
        while (!stop.stop_requested()) {
            for (int& descriptor : sockets) {
                if (descriptor < 0) {
                    descriptor = Open();
                    ++reopened;
                    continue;
                }
                if (send(descriptor, frames.data(), frames.size(), MSG_NOSIGNAL | MSG_DONTWAIT) <
                        0 &&
                    errno != EAGAIN) {
                    close(descriptor);
                    descriptor = -1;
                }
            }
            std::this_thread::sleep_for(1ms);
        }
        for (const int descriptor : sockets) {
            if (descriptor >= 0) close(descriptor);
        }
    }

    int port;
    std::vector<int> sockets;
    std::atomic<int> reopened = 0;
    std::jthread thread;  ///< Last: it uses the rest.
};

/// Asks for /health all along, on a thread of its own.
class HealthWatch {
public:
    explicit HealthWatch(const std::string& url) : http(url)
    {
        thread = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                const double took = bench::Milliseconds([this] {
                    if (http.Get("/health").status != 200) ++failed;
                });
                const std::scoped_lock lock(mutex);
                milliseconds.push_back(took);
                std::this_thread::sleep_for(kHealthInterval);
            }
        });
    }

    /// Reports what was measured since the last report.
    void Report(std::string_view label)
    {
        const std::scoped_lock lock(mutex);
        const std::string prefix = std::string(label) + "_";
        bench::Report(prefix + "health_p50_ms", bench::Percentile(milliseconds, 0.5), "ms");
        bench::Report(prefix + "health_max_ms", bench::Percentile(milliseconds, 1), "ms");
        bench::Report(prefix + "health_failed", failed, "requests");
        milliseconds.clear();
        failed = 0;
    }

private:
    support::HttpClient http;
    std::mutex mutex;
    std::vector<double> milliseconds;
    int failed = 0;
    std::jthread thread;  ///< Last: it uses the rest.
};

void Run()
{
    const support::ServerProcess server({"--database", server::kInMemoryDatabase});
    Meet meet(server.URL());
    bench::Report("rooms", kRooms, "rooms");
    HealthWatch health(server.URL());
    meet.Race(kRaceTime, "quiet");
    health.Report("quiet");
    for (const int crowd : {8, 64}) {
        for (const Costly& kind : CostlyKinds()) {
            const std::string label = fmt::format("hostile{}_{}", crowd, kind.name);
            Crowd hostile(server.URL(), crowd, kind.message);
            meet.Race(kHostileRaceTime, label);
            hostile.Stop();
            health.Report(label);
            bench::Report(label + "_sent", hostile.Sent(), "messages");
            bench::Report(label + "_reopened", hostile.Reopened(), "connections");
        }
        const std::string label = fmt::format("hostile{}_unfinished_fragments", crowd);
        {
            const Fragmenters hostile(server.URL(), crowd);
            meet.Race(kHostileRaceTime, label);
            health.Report(label);
            bench::Report(label + "_reopened", hostile.Reopened(), "connections");
        }
    }
}

const bench::Registration kBenchmark("rooms", "2,000 rooms of two relay gear shifts", Run);

}  // namespace
