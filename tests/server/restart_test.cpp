#include <sched.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "server/fixture.h"
#include "server/transport/calls.h"
#include "services/backend/wire/rooms.h"
#include "support/server/event_loop.h"

namespace server {
namespace {

using namespace std::chrono_literals;
namespace rooms = services::rooms;

constexpr int kCallers = 8;
constexpr int kStarts = 40;
constexpr int kAnswersEachStart = 16;
/// They are started one after another, so a start takes a while after the first of them runs: a
/// call that came meanwhile would meet a server that is not yet whole.
constexpr int kNetworkThreads = 64;

/// Keeps this thread, and those that it starts from now on, to the processor that it is on, where a
/// thread that has just been started tends to run before its starter goes on.
class OneProcessor {
public:
    OneProcessor()
    {
        sched_getaffinity(0, sizeof before, &before);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneProcessor() { sched_setaffinity(0, sizeof before, &before); }
    OneProcessor(const OneProcessor&) = delete;

private:
    cpu_set_t before;
};

enum class Outcome { Answered, Refused, Garbled };

/// What one call came to, with the reply if it was garbled. A refusal is a connection that nobody
/// takes or that closes without a reply, or a 503.
using Result = std::pair<Outcome, std::string>;

/// Signs in over one kept-open connection, and a new one whenever the server has closed it.
class SigningIn {
public:
    SigningIn(const std::string& url, int number)
        : http(url),
          body(base::ToJson(services::SignInRequest{.Kind = services::SignInKind::CUSTOM_ID,
                                                    .Secret = fmt::format("caller {}", number)},
                            services::kWireStyle))
    {
    }

    Result Call()
    {
        const support::HttpReply reply = http.Post(endpoints::kSignIn.path, body);
        if (reply.status == status::kOk) return {Outcome::Answered, ""};
        if (reply.status == 0 || reply.status == status::kUnavailable)
            return {Outcome::Refused, ""};
        return {Outcome::Garbled, fmt::format("{} {}", reply.status, reply.body)};
    }

private:
    support::HttpClient http;
    std::string body;
};

/// Greets the room service on a new connection each time. The service reads the title's chat rules
/// for the nickname.
class Greeting {
public:
    Greeting(std::string url, int number)
        : url(std::move(url)),
          hello(
              base::ToJson(rooms::Request{.Hello = rooms::Hello{"holeshot", "1", "",
                                                                fmt::format("caller {}", number)}},
                           rooms::kStyle))
    {
    }

    Result Call()
    {
        try {
            support::EventLoop loop(url);
            support::AsyncSocket& socket = loop.OpenSocket(rooms::kPath);
            std::optional<std::string> heard;
            socket.onMessage = [&](std::string_view text) { heard.emplace(text); };
            socket.Send(hello);
            loop.RunUntil([&] { return heard || !socket.isOpen; }, 10s);
            if (!heard) return {Outcome::Refused, ""};
            const auto notice = base::FromJson<rooms::Notice>(*heard);
            if (notice && notice->Ready) return {Outcome::Answered, ""};
            return {Outcome::Garbled, *heard};
        } catch (const std::exception&) {
            return {Outcome::Refused, ""};
        }
    }

private:
    std::string url;
    std::string hello;
};

/// Clients that make one kind of call at one port over and over, whether a server listens there or
/// not.
class Callers {
public:
    template <class Caller>
    Callers(const std::string& url, std::type_identity<Caller>)
    {
        for (int i = 0; i < kCallers; ++i) {
            threads.emplace_back([this, url, i](std::stop_token stop) {
                Caller caller(url, i);
                while (!stop.stop_requested()) {
                    Count(caller.Call());
                }
            });
        }
    }

    int Answered() const { return answered; }
    int Refused() const { return refused; }

    /// Every reply that was neither an answer nor a refusal, once the callers have stopped.
    std::vector<std::string> Garbled()
    {
        threads.clear();
        return garbled;
    }

private:
    void Count(const Result& outcome)
    {
        switch (outcome.first) {
            case Outcome::Answered:
                ++answered;
                return;
            case Outcome::Refused:
                ++refused;
                std::this_thread::sleep_for(1ms);
                return;
            case Outcome::Garbled:
                const std::scoped_lock lock(mutex);
                garbled.push_back(outcome.second);
        }
    }

    std::atomic<int> answered = 0;
    std::atomic<int> refused = 0;
    std::mutex mutex;
    std::vector<std::string> garbled;
    std::vector<std::jthread> threads;
};

/// Starts and stops a server at one port again and again while callers keep calling it.
class Restarts : public ServerTest {
protected:
    template <class Caller>
    void RestartUnder()
    {
        settings.listen.threads = kNetworkThreads;
        const std::string url = URL();
        settings.listen.port = std::stoi(url.substr(url.rfind(':') + 1));
        server.reset();

        const OneProcessor pinned;
        Callers callers(url, std::type_identity<Caller>{});
        for (int start = 0; start < kStarts; ++start) {
            const int before = callers.Answered();
            const Server restarted(settings);
            ApiPlayer own(url, "own");
            EXPECT_FALSE(own.Try(functions::GetProfileCurrencyMethod).error) << "start " << start;
            for (const auto giveUp = std::chrono::steady_clock::now() + 2s;
                 callers.Answered() < before + kAnswersEachStart &&
                 std::chrono::steady_clock::now() < giveUp;) {
                std::this_thread::sleep_for(1ms);
            }
        }
        EXPECT_THAT(callers.Garbled(), IsEmpty());
        EXPECT_GE(callers.Answered(), kStarts * kAnswersEachStart);
        EXPECT_GT(callers.Refused(), 0);
    }
};
RUN_ON_EACH_DATABASE(Restarts);

TEST_P(Restarts, EveryStartUnderCallsComesUpAndEveryCallIsAnsweredOrRefused)
{
    RestartUnder<SigningIn>();
}

TEST_P(Restarts, EveryStartUnderRoomGreetingsComesUpAndEveryGreetingIsAnsweredOrRefused)
{
    RestartUnder<Greeting>();
}

}  // namespace
}  // namespace server
