#include <deque>

#include "base/json.h"
#include "bench.h"
#include "server/sql/database.h"
#include "services/backend/wire/rooms.h"
#include "support/server/event_loop.h"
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
            // only so many parties an hour.
            const std::string address = fmt::format("127.1.{}.{}", room / 250, room % 250 + 1);
            Racer& host = Enter(rooms::EntryKind::Create, room, 1, address);
            Racer& guest = Enter(rooms::EntryKind::Join, room, 2);
            host.opponent = &guest;
            guest.opponent = &host;
        }
    }

    void Race()
    {
        const Clock::time_point start = Clock::now() + 1s;
        const std::size_t shifts = kPlayers * (kRaceTime / kShiftInterval);
        for (std::size_t i = 0; i < shifts; ++i) {
            loop.At(start + Clock::duration(kShiftInterval) * i / kPlayers,
                    [&racer = racers[i % kPlayers]] {
                        racer.shiftsUnderWay.push_back(Clock::now());
                        racer.socket.Send(racer.shift);
                    });
        }
        loop.RunUntil([&] { return milliseconds.size() == shifts; }, 2 * kRaceTime);

        bench::Report("rooms", kRooms, "rooms");
        bench::Report("relay_p50_ms", bench::Percentile(milliseconds, 0.5), "ms");
        bench::Report("relay_p99_ms", bench::Percentile(milliseconds, 0.99), "ms");
        bench::Report("lost", static_cast<double>(shifts - milliseconds.size()), "messages");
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

void Run()
{
    // The guests all come from one address, as from behind a very large NAT.
    const support::ServerProcess server(
        {"--database", server::kInMemoryDatabase, "--connections-per-address", "5000"});
    Meet(server.URL()).Race();
}

const bench::Registration kBenchmark("rooms", "2,000 rooms of two relay gear shifts", Run);

}  // namespace
