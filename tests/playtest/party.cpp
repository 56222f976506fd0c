#include "playtest/party.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <list>
#include <span>

#include "base/clock.h"
#include "playtest/command.h"
#include "server/security/secrets.h"
#include "support/server/server_process.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

/// A game's turn begins with the index of a line for it to play, or with this.
constexpr int kCarryOn = -1;

/// What a game says at the end of its turn.
enum Report { kBusy, kIdle };

bool Tell(int channel, int word)
{
    return send(channel, &word, sizeof word, MSG_NOSIGNAL) == sizeof word;
}

std::optional<int> Hear(int channel)
{
    int word = 0;
    if (recv(channel, &word, sizeof word, MSG_WAITALL) != sizeof word) return std::nullopt;
    return word;
}

/// An object in memory that the processes forked from here share.
template <typename T>
class Shared {
public:
    template <typename... Arguments>
    explicit Shared(Arguments&&... arguments)
    {
        void* memory =
            mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category());
        object = new (memory) T(std::forward<Arguments>(arguments)...);
    }
    ~Shared()
    {
        object->~T();
        munmap(object, sizeof(T));
    }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T* get() const { return object; }
    T& operator*() const { return *object; }
    T* operator->() const { return object; }

private:
    T* object = nullptr;
};

/// The time of the party. It stands in for the system's clock in the server, and keeps up with the
/// game that is furthest on, so that a player's `clock 3 hours` moves the server too. A game that
/// starts joins it there.
class PartyClock {
public:
    explicit PartyClock(base::DateTime start) : clock(start), latest(start.Ticks()) {}

    base::DateTime Now() const { return base::DateTime(latest); }

    /// Told the time of each frame by each game, before the frame sends anything.
    void Reach(base::DateTime time)
    {
        if (time.Ticks() <= latest) return;
        latest = time.Ticks();
        clock.Set(time);
    }

private:
    base::ManualClock clock;
    std::atomic<std::int64_t> latest;
};

/// Whether the next line begins while this one is still being played.
bool RunsAside(const Line& line)
{
    return line.words.back() == "&";
}

std::vector<std::string> CommandOf(const Line& line)
{
    if (line.words.size() < 2 || !line.words[0].ends_with(':')) {
        throw std::invalid_argument("a line begins with who plays it, as in \"ann: tap X\"");
    }
    return {line.words.begin() + 1, line.words.end() - RunsAside(line)};
}

/// The body of one game process: a frame for each turn, whether it has a line to play or not.
[[noreturn]] void RunGame(int channel, const std::vector<Line>& lines, JourneyOptions options)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int order = Hear(channel).value_or(kCarryOn);
    options.driver.afterFrame = [&] {
        Tell(channel, order == kCarryOn ? kIdle : kBusy);
        const auto next = Hear(channel);
        if (!next) _exit(0);
        if (*next != kCarryOn) order = *next;
    };

    std::optional<support::Driver> driver;
    std::map<std::string, std::string> remembered;
    try {
        Play play{driver.emplace(options.driver), remembered, options.screenshots};
        for (;;) {
            if (order != kCarryOn) RunCommand(play, CommandOf(lines.at(order)));
            const auto errors = driver->TakeErrors();
            if (!errors.empty())
                throw support::PlayError("the log has an error: " + errors.front());
            std::fflush(nullptr);
            order = kCarryOn;
            driver->RunFrames();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        if (driver && !options.screenshots.folder.empty()) {
            driver->SaveScreenshot(options.screenshots.folder / "failure.png");
        }
    }
    _exit(1);
}

/// One player, whose data folder outlasts any game process.
class Player {
public:
    Player(std::string name, const std::vector<Line>& lines, JourneyOptions options,
           const PartyClock& partyClock)
        : name(std::move(name)), lines(lines), options(std::move(options)), partyClock(partyClock)
    {
    }

    ~Player() { Kill(); }

    bool IsBusy() const { return isBusy; }

    void Kill()
    {
        if (process == 0) return;
        kill(process, SIGKILL);
        waitpid(std::exchange(process, 0), nullptr, 0);
        close(channel);
        isBusy = false;
    }

    /// Hands it a line for its next turn.
    void Give(int index)
    {
        if (process == 0) Launch();
        order = latest = index;
        isBusy = true;
    }

    void TakeTurn()
    {
        if (process == 0) return;
        Tell(channel, std::exchange(order, kCarryOn));
        const auto report = Hear(channel);
        if (!report) {
            throw std::runtime_error(fmt::format("{}'s game failed {} {}: {}", name,
                                                 isBusy ? "at" : "after", lines[latest].place,
                                                 lines[latest].text));
        }
        isBusy = *report == kBusy;
    }

    const std::string name;

private:
    void Launch()
    {
        int ends[2] = {};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            throw std::system_error(errno, std::generic_category());
        }
        // A game that starts again joins the others at their time.
        options.driver.start = partyClock.Now();
        const pid_t child = fork();
        if (child == 0) RunGame(ends[1], lines, options);
        if (child < 0) throw std::system_error(errno, std::generic_category());
        close(ends[1]);
        channel = ends[0];
        process = child;
    }

    const std::vector<Line>& lines;
    JourneyOptions options;
    const PartyClock& partyClock;
    pid_t process = 0;
    int channel = -1;
    int order = kCarryOn;
    int latest = 0;
    bool isBusy = false;
};

/// Runs the server and the players' games, and deals out the lines.
class Director {
public:
    Director(const std::vector<Line>& lines, JourneyOptions options)
        : lines(lines), partyClock(options.driver.start)
    {
        StartServer();
        options.driver.game.server = server->URL();
        port = std::stoi(server->URL().substr(server->URL().rfind(':') + 1));
        options.driver.roomTraffic = traffic.get();
        options.driver.beforeFrame = [clock = partyClock.get()] { clock->Reach(base::UtcNow()); };
        for (const std::string& name : std::span(lines.front().words).subspan(1)) {
            options.driver.game.dataFolder = scratch.Path() / name;
            players.emplace_back(name, lines, options, *partyClock);
            ++options.driver.seed;
        }
    }

    void PlayLine(int index)
    {
        const Line& line = lines[index];
        const std::string verb = CommandOf(line).at(0);
        if (line.words[0] == "server:") return DirectServer(verb);

        const std::vector<Player*> cast = CastOf(line);
        if (verb != "kill") Await(cast);
        for (Player* player : cast) {
            if (verb == "kill" || verb == "start" || verb == "restart") {
                player->Kill();
                ++*traffic;
            }
            if (verb != "kill") player->Give(index);
        }
        if (!RunsAside(line)) Await(cast);
    }

    void Finish()
    {
        for (Player& player : players) {
            Await({&player});
        }
    }

private:
    void StartServer()
    {
        // Forked rather than the program, to run on the party's clock. With one network thread it
        // hears its clients in the order of their turns.
        server::Settings settings{.listen = {.port = port, .threads = 1},
                                  .database = scratch.Path() / "server.db",
                                  .workers = 1,
                                  .allowsPrivateAvatarHosts = true};
        // A restart is the same server again, which the database knows by its key.
        settings.accounts.hashKey = hashKey;
        server.emplace(std::move(settings));
    }

    void DirectServer(const std::string& verb)
    {
        if (verb != "kill" && verb != "start") throw std::invalid_argument("unknown command");
        server.reset();
        ++*traffic;
        if (verb == "start") StartServer();
    }

    std::vector<Player*> CastOf(const Line& line)
    {
        std::vector<Player*> cast;
        for (Player& player : players) {
            if (line.words[0] == "all:" || line.words[0] == player.name + ':') {
                cast.push_back(&player);
            }
        }
        if (cast.empty()) throw std::invalid_argument("there is no such player");
        return cast;
    }

    void Await(const std::vector<Player*>& cast)
    {
        while (std::ranges::any_of(cast, &Player::IsBusy)) {
            std::ranges::for_each(players, &Player::TakeTurn);
        }
    }

    const std::vector<Line>& lines;
    const support::TemporaryFolder scratch;
    const Shared<support::RoomTraffic> traffic;
    const Shared<PartyClock> partyClock;
    int port = 0;
    const std::string hashKey = server::NewHashKey();
    std::optional<support::ServerProcess> server;
    std::list<Player> players;
};

}  // namespace

bool IsParty(const std::vector<Line>& lines)
{
    return !lines.empty() && lines.front().words[0] == "players";
}

bool PlayParty(const std::vector<Line>& lines, const JourneyOptions& options)
{
    Director director(lines, options);
    int index = 1;
    try {
        for (; index < std::ssize(lines); ++index) {
            director.PlayLine(index);
        }
        director.Finish();
        return true;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}: {}\n{}\n", lines[index].place, lines[index].text, error.what());
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return false;
}

}  // namespace playtest
