#include "server/server.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "base/log.h"
#include "server/rules/accounts/recovery.h"
#include "server/rules/housekeeping.h"
#include "server/rules/operations.h"
#include "server/security/network_of.h"
#include "server/sql/sql_connection.h"
#include "server/title/title.h"
#include "server/transport/calls.h"
#include "server/transport/work_queue.h"
#include "services/backend/wire/rooms.h"

namespace server {
namespace {

namespace codes = services::BackendCode;

constexpr std::string_view kHealthPath = "/health";
constexpr std::size_t kSmallBodyBytes = 4 << 10;
constexpr std::size_t kMaxWaitingRequests = 20'000;
constexpr std::chrono::minutes kHousekeepingInterval{10};

/// The threads that run the rules. Calls wait by network address, and the addresses take turns.
/// An address has one call under way on each of its connections at most, so it may keep as many
/// waiting in each lane; the clients behind a trusted proxy, whose connections are not counted by
/// client, likewise.
class Workers {
public:
    explicit Workers(const Settings& settings)
        : reading(settings.workers, kMaxWaitingRequests, WaitingPerAddress(settings)),
          writing(IsPostgresAddress(settings.database) ? settings.workers : 1, kMaxWaitingRequests,
                  WaitingPerAddress(settings)),
          slow(settings.workers, kMaxWaitingRequests, WaitingPerAddress(settings))
    {
    }

    WorkQueue& Of(Lane lane)
    {
        if (lane == Lane::Slow) return slow;
        return lane == Lane::Writing ? writing : reading;
    }

private:
    static std::size_t WaitingPerAddress(const Settings& settings)
    {
        return settings.listen.connectionsPerAddress;
    }

    WorkQueue reading;
    WorkQueue writing;
    WorkQueue slow;
};

}  // namespace

/// Leads each request from the network's threads to whatever answers it.
class Server::Site : public HttpHandler {
public:
    explicit Site(Settings given)
        : settings(std::move(given)),
          rooms(MakeRoomService(
              settings.rooms,
              [this]() -> const vorn::ChatConfigData& { return Open().Begin().title.chat; })),
          http(settings.listen, *this),
          workers(settings)
    {
        if (settings.accounts.publicURL.empty()) settings.accounts.publicURL = URL();
        housekeeper = std::jthread([this](std::stop_token stop) { KeepHouseUntil(stop); });
        // Last: a request may reach any part of the server from now on.
        http.Start();
    }

    /// Once the network has stopped, the members go in the reverse of their order: the
    /// housekeeper, the work under way, the connections, then the rooms and the backend that
    /// they used.
    ~Site() override { http.Stop(); }

    std::string URL() const
    {
        const std::string& address = settings.listen.address;
        std::string host = address == "0.0.0.0" || address == "::" ? "localhost" : address;
        if (host.find(':') != host.npos) host = '[' + host + ']';
        return fmt::format("{}://{}:{}", settings.listen.certificate.empty() ? "http" : "https",
                           host, http.Port());
    }

    Backend& Open()
    {
        const std::scoped_lock lock(opening);
        if (!backend) backend.emplace(settings);
        return *backend;
    }

    std::size_t MaxBodyBytes(std::string_view path) const override
    {
        const Operation* operation = Operations::All().Find(path);
        return operation ? operation->maxBodyBytes : kSmallBodyBytes;
    }

    /// A call that needs a session brings no body without a token, and a large one only with a
    /// live session. So does one that writes, so that the writers work only for live sessions; a
    /// small read is taken at once, and its session checked in its own transaction.
    void Screen(const HttpRequest& head, std::size_t bodyBytes, Screened screened) override
    {
        const Operation* operation = Operations::All().Find(head.path);
        if (!operation || !operation->needsSession) return screened(std::nullopt);
        if (head.token.empty()) return screened(NotSignedInResponse());
        if (operation->lane == Lane::Reading && bodyBytes <= kSmallBodyBytes)
            return screened(std::nullopt);

        const bool isTaken =
            workers.Of(Lane::Reading)
                .Add(NetworkOf(head.peer), [this, token = head.token, peer = head.peer, screened] {
                    screened(CheckSession(token, peer));
                });
        if (!isTaken) screened(BusyResponse());
    }

    void Handle(HttpRequest request, Respond respond) override
    {
        if (request.path == kHealthPath) return respond({status::kOk, R"({"Status":"ok"})"});
        if (request.path == kRecoveryPath)
            return Schedule(Lane::Slow, AnswerRecoveryPage, std::move(request), respond);

        const Operation* operation = Operations::All().Find(request.path);
        if (!operation)
            return respond(ErrorResponse(status::kNotFound, codes::kInvalidRequest,
                                         "This server does not offer that"));
        if (request.method != "POST")
            return respond(
                ErrorResponse(status::kWrongMethod, codes::kInvalidRequest, "A call is a POST"));
        if (operation->needsSession && request.token.empty()) return respond(NotSignedInResponse());

        const auto answer = [operation](const Exchange& exchange, const HttpRequest& call) {
            return AnswerCall(*operation, exchange, call);
        };
        Schedule(operation->lane, answer, std::move(request), respond);
    }

    SocketService* SocketServiceAt(std::string_view path) override
    {
        return path == services::rooms::kPath ? rooms.get() : nullptr;
    }

private:
    using Answer = std::function<HttpResponse(const Exchange&, const HttpRequest&)>;

    void Schedule(Lane lane, Answer answer, HttpRequest request, const Respond& respond)
    {
        const std::string network = NetworkOf(request.peer);
        const bool isTaken = workers.Of(lane).Add(
            network, [this, answer = std::move(answer), request = std::move(request), respond] {
                respond(Run(answer, request));
            });
        if (!isTaken) respond(BusyResponse());
    }

    /// Only known paths come this far, and no query, token or body is ever logged.
    HttpResponse Run(const Answer& answer, const HttpRequest& request)
    {
        try {
            HttpResponse response = answer(Open().Begin(request.token, request.peer), request);
            base::log::Debug("{} {} {}", request.peer, request.path, response.status);
            return response;
        } catch (const SqlConflict& conflict) {
            base::log::Warning("{} failed: {}", request.path, conflict.what());
            return BusyResponse();
        } catch (const std::exception& error) {
            base::log::Warning("{} failed: {}", request.path, error.what());
            return ErrorResponse(status::kServerError, codes::kUnknown,
                                 "The server has a problem. Please try again later");
        }
    }

    /// Null for a live session, or the reply that refuses the call.
    std::optional<HttpResponse> CheckSession(const std::string& token, const std::string& peer)
    {
        try {
            Open().Begin(token, peer).TransactAsCaller(Effect::Reads, [](const Call&) {});
            return std::nullopt;
        } catch (const NotSignedIn&) {
            return NotSignedInResponse();
        } catch (const std::exception& error) {
            base::log::Warning("a session could not be checked: {}", error.what());
            return BusyResponse();
        }
    }

    void KeepHouseUntil(std::stop_token stop)
    {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any alarm;
        while (!alarm.wait_for(lock, stop, kHousekeepingInterval,
                               [&] { return stop.stop_requested(); })) {
            try {
                KeepHouse(Open().Begin());
            } catch (const std::exception& error) {
                base::log::Warning("housekeeping failed: {}", error.what());
            }
        }
    }

    Settings settings;
    std::mutex opening;
    std::optional<Backend> backend;
    std::unique_ptr<SocketService> rooms;
    HttpServer http;
    Workers workers;
    std::jthread housekeeper;
};

Server::Server(Settings settings) : site(std::make_unique<Site>(std::move(settings))) {}

Server::~Server() = default;

std::string Server::URL() const
{
    return site->URL();
}

Backend& Server::Open()
{
    return site->Open();
}

}  // namespace server
