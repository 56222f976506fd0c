#include <atomic>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <thread>

#include "base/random.h"
#include "bench.h"
#include "hostile_peer.h"
#include "support/server/api_player.h"
#include "support/server/event_loop.h"
#include "support/server/scratch_database.h"
#include "support/server/server_process.h"
#include "support/temporary_folder.h"
#include "vorn/core/records/chat/functions.h"
#include "vorn/core/records/common/constants.h"
#include "vorn/core/records/friends/functions.h"
#include "vorn/core/records/notifications/functions.h"
#include "vorn/core/records/profile/functions.h"

namespace {

namespace functions = vorn::AzureFunctions;
using namespace std::chrono_literals;
using Clock = support::EventLoop::Clock;

constexpr int kPlayers = 1000;
constexpr auto kWarmUpTime = 2s;
constexpr auto kPlayTime = 15s;
constexpr auto kCallInterval = 200ms;  // Two chat polls and three badge calls a second.
constexpr int kMessagesPerSecond = 20;
constexpr int kSavesPerSecond = 5;
constexpr std::size_t kSaveBytes = 100 << 10;
constexpr auto kPeakTime = 3s;
constexpr int kPeakConnections = 128;
constexpr auto kSiegeTime = 5s;   // Of the hostile peer alone, before the players are measured.
constexpr auto kSavingTime = 2s;  // Of the stranger's saves alone.
constexpr int kPlayersByAddress = 10;

struct Call {
    std::string path;
    std::string body;
    bool isWrite = false;  ///< Waits for the writers.
};

template <class Name>
Call MakeCall(Name name, const typename Name::Request& request = {})
{
    return {support::ApiPlayer::PathOf(name), base::ToJson(request, services::kWireStyle)};
}

std::vector<Call> SecondOfCalls()
{
    const Call poll = MakeCall(functions::GetMessagesFromChatMethod,
                               {.ChatID = vorn::VornConstants::ChatGlobalID,
                                .Count = vorn::VornConstants::ChatCompareCount});
    return {poll, MakeCall(functions::GetFriendsBadgeMethod),
            MakeCall(functions::GetDialogBadgeMethod), poll,
            MakeCall(functions::GetNotificationBadgeMethod)};
}

bool IsSuccess(const support::HttpReply& reply)
{
    const auto function = base::FromJson<services::FunctionReply>(reply.body);
    return reply.status == 200 && function && !vorn::FunctionUtils::GetVornError(*function);
}

struct Tally {
    std::vector<double> milliseconds;
    std::vector<double> writeMilliseconds;  ///< Of the calls that write, which are also above.
    int errors = 0;
    int unanswered = 0;
};

/// Makes calls when they fall due. The time of each counts from then, not from when the one before
/// it let it go, so a slow server cannot hide its delays.
class Player {
public:
    Player(support::EventLoop& loop, std::string token, Tally& tally)
        : loop(loop), http(loop.OpenHttp()), token(std::move(token)), tally(tally)
    {
    }

    void CallAt(Clock::time_point due, const Call& call)
    {
        ++tally.unanswered;
        loop.At(due, [this, due, &call] {
            waiting.push_back({due, &call});
            if (waiting.size() == 1) SendNext();
        });
    }

    /// Calls as fast as the server answers, and counts the successes.
    void Hammer(const std::vector<Call>& calls, Clock::time_point end, int& answered)
    {
        const Call& call = base::RandomElement(calls);
        ++tally.unanswered;
        http.Request(call.path, call.body, token,
                     [this, &calls, end, &answered](const support::HttpReply& reply) {
                         --tally.unanswered;
                         ++(reply.status == 200 ? answered : tally.errors);
                         if (reply.status == 200 && Clock::now() < end)
                             Hammer(calls, end, answered);
                     });
    }

private:
    struct Due {
        Clock::time_point time;
        const Call* call;
    };

    void SendNext()
    {
        const Call& call = *waiting.front().call;
        http.Request(call.path, call.body, token, [this](const support::HttpReply& reply) {
            const double milliseconds =
                std::chrono::duration<double, std::milli>(Clock::now() - waiting.front().time)
                    .count();
            tally.milliseconds.push_back(milliseconds);
            if (waiting.front().call->isWrite) tally.writeMilliseconds.push_back(milliseconds);
            // Polls of one chat mostly get the same bytes, which need unpacking only once.
            static std::string lastLongSuccess = "?";
            const bool isSuccess = reply.body == lastLongSuccess || IsSuccess(reply);
            if (isSuccess && reply.body.size() > 200) lastLongSuccess = reply.body;
            tally.errors += !isSuccess;
            --tally.unanswered;
            waiting.pop_front();
            if (!waiting.empty()) SendNext();
        });
    }

    support::EventLoop& loop;
    support::AsyncHttp& http;
    std::string token;
    Tally& tally;
    std::deque<Due> waiting;
};

class Crowd {
public:
    /// Each came from an address of its own, as the players of a city do, and plays from here.
    explicit Crowd(const std::string& serverURL) : loop(serverURL)
    {
        for (int i = 0; i < kPlayers; ++i) {
            support::ApiPlayer player(serverURL);
            player.http.AddHeader(
                fmt::format("X-Forwarded-For: 198.51.100.{}", i / kPlayersByAddress));
            player.Adopt(player.Do(
                services::endpoints::kSignIn,
                {.Kind = services::SignInKind::CUSTOM_ID, .Secret = fmt::format("player {}", i)}));
            player.Do(functions::UpdateProfileDisplayNameMethod,
                      {.DisplayName = fmt::format("Racer#{}", 1000 + i)});
            players.emplace_back(loop, player.token, tally);
        }
    }

    /// Returns the calls answered in a second. Calls still unanswered when the time is up count
    /// as errors.
    double Play(std::chrono::seconds length)
    {
        tally.milliseconds.clear();
        tally.writeMilliseconds.clear();
        const std::vector<Call> calls = SecondOfCalls();
        Call message = MakeCall(functions::SendMessageToChatMethod,
                                {.ChatID = vorn::VornConstants::ChatGlobalID,
                                 .MessageBody = "Anyone up for a quarter mile at the docks?"});
        Call save = MakeCall(functions::SetProfilesMultiplyDataMethod,
                             {.Dictionary = {{"Cars", std::string(kSaveBytes, 'x')}}});
        message.isWrite = save.isWrite = true;

        const Clock::time_point start = Clock::now() + 1s;
        for (int i = 0; i < kPlayers * (length / kCallInterval); ++i) {
            const auto due = start + Clock::duration(kCallInterval) * i / kPlayers;
            players[i % kPlayers].CallAt(due, calls[(i + i / kPlayers) % calls.size()]);
        }
        Scatter(message, kMessagesPerSecond, start, length);
        Scatter(save, kSavesPerSecond, start, length);
        if (!loop.RunUntil([this] { return tally.unanswered == 0; })) {
            tally.errors += tally.unanswered;
            tally.unanswered = 0;
        }

        const std::chrono::duration<double> taken = Clock::now() - start;
        return static_cast<double>(tally.milliseconds.size()) / taken.count();
    }

    double PeakRate(const std::vector<Call>& calls)
    {
        int answered = 0;
        const double taken = bench::Milliseconds([&] {
            for (int i = 0; i < kPeakConnections; ++i) {
                players[i].Hammer(calls, Clock::now() + kPeakTime, answered);
            }
            AwaitReplies();
        });
        return 1000 * answered / taken;
    }

    double Percentile(double share) const { return bench::Percentile(tally.milliseconds, share); }
    double WritePercentile(double share) const
    {
        return bench::Percentile(tally.writeMilliseconds, share);
    }
    int Errors() const { return tally.errors; }

private:
    void Scatter(const Call& call, int perSecond, Clock::time_point start,
                 std::chrono::seconds length)
    {
        for (int i = 0; i < perSecond * length.count(); ++i) {
            base::RandomElement(players).CallAt(start + Clock::duration(1s) * i / perSecond, call);
        }
    }

    void AwaitReplies()
    {
        if (!loop.RunUntil([this] { return tally.unanswered == 0; }))
            throw std::runtime_error("the server is too slow to measure");
    }

    support::EventLoop loop;
    Tally tally;
    std::deque<Player> players;
};

/// Of a process, in MB.
double PeakMemory(pid_t process)
{
    std::ifstream status(fmt::format("/proc/{}/status", process));
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

int PortOf(const std::string& url)
{
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// The same players beside one stranger who does what he can to take the server from them, and
/// then beside the same stranger saving small data of his own as fast as he is answered.
void Besiege(Crowd& crowd, const support::ServerProcess& server)
{
    bench::HostilePeer stranger("127.0.0.1", PortOf(server.URL()), "127.0.0.2");
    stranger.Prepare();
    stranger.Start();
    std::this_thread::sleep_for(kSiegeTime);
    int errorsBefore = crowd.Errors();
    crowd.Play(kPlayTime);
    const auto& counts = stranger.Counts();
    bench::Report("hostile_connections", counts.connections, "connections");
    bench::Report("hostile_accounts", counts.accounts, "accounts");
    bench::Report("hostile_refused_accounts", counts.refusedAccounts, "accounts");
    bench::Report("hostile_profile_reads", counts.profileReads, "reads");
    bench::Report("hostile_bodies", counts.bodies, "bodies");
    stranger.Stop();
    bench::Report("hostile_p50_ms", crowd.Percentile(0.5), "ms");
    bench::Report("hostile_p99_ms", crowd.Percentile(0.99), "ms");
    bench::Report("hostile_write_p99_ms", crowd.WritePercentile(0.99), "ms");
    bench::Report("hostile_errors", crowd.Errors() - errorsBefore, "calls");
    bench::Report("hostile_peak_rss_mb", PeakMemory(server.Pid()), "MB");

    stranger.StartSaving();
    std::this_thread::sleep_for(kSavingTime);
    errorsBefore = crowd.Errors();
    const int savesBefore = counts.saves;
    const double taken = bench::Milliseconds([&] { crowd.Play(kPlayTime); });
    bench::Report("hostile_saves_per_s", 1000 * (counts.saves - savesBefore) / taken, "1/s");
    bench::Report("hostile_refused_saves", counts.refusedSaves, "saves");
    stranger.Stop();
    bench::Report("hostile_saves_p50_ms", crowd.Percentile(0.5), "ms");
    bench::Report("hostile_saves_p99_ms", crowd.Percentile(0.99), "ms");
    bench::Report("hostile_saves_write_p50_ms", crowd.WritePercentile(0.5), "ms");
    bench::Report("hostile_saves_write_p99_ms", crowd.WritePercentile(0.99), "ms");
    bench::Report("hostile_saves_errors", crowd.Errors() - errorsBefore, "calls");
}

constexpr int kNeighbours = 12;
constexpr std::size_t kNeighbourSaveBytes = 1000;
constexpr auto kNeighbourSaveTime = 5s;  // Unless HOLESHOT_BENCH_SAVE_SECONDS says otherwise.

struct SaveCounts {
    std::atomic<int> saved = 0;
    std::atomic<int> busy = 0;  ///< Answered 503.
    std::atomic<int> failed = 0;
};

/// Twelve players save, each its own account, as fast as the server answers: all from one network
/// address, as behind a school's NAT, or each from its own. Returns the saves answered in a second.
double SaveAtOnce(const std::string& url, bool shareAnAddress, SaveCounts& counts)
{
    std::vector<support::ApiPlayer> players;
    for (int i = 0; i < kNeighbours; ++i) {
        support::ApiPlayer& player = players.emplace_back(url);
        player.http.ComeFrom(fmt::format("127.0.0.{}", shareAnAddress ? 2 : 3 + i));
        player.Adopt(player.Do(services::endpoints::kSignIn,
                               {.Kind = services::SignInKind::CUSTOM_ID,
                                .Secret = fmt::format("neighbour {} {}", shareAnAddress, i)}));
    }
    const char* seconds = std::getenv("HOLESHOT_BENCH_SAVE_SECONDS");
    const std::chrono::seconds length = seconds ? std::chrono::seconds(std::stoi(seconds))
                                                : std::chrono::seconds(kNeighbourSaveTime);
    const auto end = Clock::now() + length;
    const std::string path = support::ApiPlayer::PathOf(functions::SetProfilesMultiplyDataMethod);
    const double taken = bench::Milliseconds([&] {
        std::vector<std::jthread> savers;
        for (support::ApiPlayer& player : players) {
            savers.emplace_back([&] {
                // Of another size each time, so that each save changes what the network holds.
                for (std::size_t save = 0; Clock::now() < end; ++save) {
                    const vorn::FunctionDictionaryRequest request{
                        .Dictionary = {
                            {"Cars", std::string(kNeighbourSaveBytes + save % 100, 'x')}}};
                    const support::HttpReply reply = player.http.Post(
                        path, base::ToJson(request, services::kWireStyle), player.token);
                    ++(IsSuccess(reply)      ? counts.saved
                       : reply.status == 503 ? counts.busy
                                             : counts.failed);
                }
            });
        }
    });
    return 1000 * counts.saved / taken;
}

/// The accounts that one address made store their data against one share of it, which every save
/// checks; saves of different accounts should not wait on each other for it.
void SaveFromOneAddress(support::DatabaseKind kind)
{
    for (const bool shareAnAddress : {true, false}) {
        const support::ScratchDatabase database(kind);
        const support::TemporaryFolder folder;
        const support::ServerProcess server({"--database", database.Address(), "--hash-key",
                                             folder.Path() / "key", "--new-accounts-per-hour",
                                             "1000"});
        SaveCounts counts;
        const double rate = SaveAtOnce(server.URL(), shareAnAddress, counts);
        const std::string_view from = shareAnAddress ? "one_address" : "twelve_addresses";
        bench::Report(fmt::format("{}_saves_per_s", from), rate, "1/s");
        bench::Report(fmt::format("{}_busy_saves", from), counts.busy, "saves");
        bench::Report(fmt::format("{}_failed_saves", from), counts.failed, "saves");
    }
}

/// On SQLite, or on PostgreSQL when run under tests/with-postgres.
void Run()
{
    using enum support::DatabaseKind;
    const support::ScratchDatabase database(
        support::ScratchDatabase::IsAvailable(PostgreSQL) ? PostgreSQL : SQLite);
    const support::TemporaryFolder folder;
    // The players' first calls come through a proxy on this machine, each from its own city; then
    // they all play from one address, as from behind a very large NAT.
    const support::ServerProcess server({"--database", database.Address(), "--hash-key",
                                         folder.Path() / "key", "--behind-proxy",
                                         "--connections-per-address", "5000"});
    Crowd crowd(server.URL());
    crowd.Play(kWarmUpTime);
    bench::Report("requests_per_s", crowd.Play(kPlayTime), "1/s");
    bench::Report("p50_ms", crowd.Percentile(0.5), "ms");
    bench::Report("p99_ms", crowd.Percentile(0.99), "ms");
    bench::Report("write_p99_ms", crowd.WritePercentile(0.99), "ms");
    bench::Report("peak_rss_mb", PeakMemory(server.Pid()), "MB");
    bench::Report("peak_requests_per_s", crowd.PeakRate(SecondOfCalls()), "1/s");
    bench::Report("peak_health_per_s", crowd.PeakRate({{"/health"}}), "1/s");
    bench::Report("errors", crowd.Errors(), "calls");
    Besiege(crowd, server);
    SaveFromOneAddress(support::ScratchDatabase::IsAvailable(PostgreSQL) ? PostgreSQL : SQLite);
}

const bench::Registration kServer("server",
                                  "1,000 players poll, chat and save, alone and beside a stranger",
                                  Run);

}  // namespace
