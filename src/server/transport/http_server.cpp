#include "server/transport/http_server.h"

#include <atomic>
#include <deque>
#include <thread>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "base/json.h"
#include "base/log.h"
#include "server/security/trusted_proxies.h"
#include "server/security/unnamed_proxies.h"
#include "server/transport/http.h"
#include "server/transport/web_socket.h"
#include "services/backend/wire/error.h"

namespace server {
namespace {

namespace http = boost::beast::http;
using Clock = std::chrono::steady_clock;
using Timer = asio::basic_waitable_timer<Clock, asio::wait_traits<Clock>, Stream::executor_type>;

constexpr std::string_view kBearer = "Bearer ";
constexpr std::chrono::milliseconds kAcceptRetryWait{100};
constexpr std::chrono::seconds kLongestStop{10};
constexpr std::chrono::seconds kLongestLinger{2};
constexpr std::size_t kReadAheadBytes = 4096;

TrustedProxies TrustedProxiesOf(const ListenSettings& settings)
{
    std::vector<std::string> networks = settings.trustedProxies;
    if (settings.behindProxy)
        std::ranges::copy(TrustedProxies::Loopback(), back_inserter(networks));
    return TrustedProxies(networks);
}

/// What the connections of one server share.
struct Site {
    ListenSettings settings;
    HttpHandler& handler;
    TrustedProxies proxies = TrustedProxiesOf(settings);
    UnnamedProxies unnamedProxies;
    std::atomic<bool> isStopping = false;
    std::atomic<int> unanswered = 0;
};

HttpResponse Rejection(http::status status, std::string message)
{
    const services::BackendError error{services::BackendCode::kInvalidRequest, std::move(message)};
    return {static_cast<int>(status), base::ToJson(error)};
}

/// Reads requests one after another and writes the reply to each.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Stream accepted, std::string peer, Site& site)
        : stream(std::move(accepted)),
          deadline(stream.get_executor()),
          peer(std::move(peer)),
          site(site)
    {
        buffer.reserve(kReadAheadBytes);
    }

    void Start()
    {
        CloseAfter(site.settings.transferTimeout);
        stream.Handshake([self = shared_from_this()](NetworkError error) {
            if (!error) self->ReadHeader();
        });
    }

private:
    /// A completion handler that goes on with `next` unless the transfer failed.
    auto Then(void (Connection::*next)())
    {
        return [self = shared_from_this(), next](NetworkError error, std::size_t) {
            error ? self->Fail(error) : (*self.*next)();
        };
    }

    void CloseAfter(std::chrono::milliseconds wait)
    {
        deadline.expires_after(wait);
        deadline.async_wait([weak = weak_from_this()](NetworkError error) {
            const auto self = weak.lock();
            if (!error && self && self->deadline.expiry() <= Clock::now()) self->stream.Close();
        });
    }

    void CancelDeadline() { deadline.expires_at(Clock::time_point::max()); }

    std::string_view Path() const
    {
        const std::string_view target = parser->get().target();
        return target.substr(0, target.find('?'));
    }

    void ReadHeader()
    {
        parser.emplace();
        parser->body_limit(std::numeric_limits<std::uint64_t>::max());
        CloseAfter(site.settings.idleTimeout);
        http::async_read_header(stream, buffer, *parser, Then(&Connection::ReadBody));
    }

    void ReadBody()
    {
        if (parser->is_done()) return Dispatch();
        const std::size_t limit = site.handler.MaxBodyBytes(Path());
        if (parser->content_length().value_or(0) > limit) return Fail(http::error::body_limit);
        parser->body_limit(limit);
        CloseAfter(site.settings.transferTimeout);
        http::async_read(stream, buffer, *parser, Then(&Connection::Dispatch));
    }

    void Dispatch()
    {
        CancelDeadline();
        if (boost::beast::websocket::is_upgrade(parser->get())) {
            SocketService* service = site.handler.SocketServiceAt(Path());
            if (service) return AcceptWebSocket(std::move(stream), parser->get(), *service, Peer());
        }

        ++site.unanswered;
        if (site.isStopping)
            return Reply(Rejection(http::status::service_unavailable, "The server is restarting"),
                         false);
        site.handler.Handle(TakeRequest(), [self = shared_from_this()](HttpResponse answer) {
            asio::post(self->stream.get_executor(), [self, answer = std::move(answer)]() mutable {
                self->Reply(std::move(answer), self->parser->keep_alive());
            });
        });
    }

    HttpRequest TakeRequest()
    {
        WireRequest& wire = parser->get();
        HttpRequest request{.method = wire.method_string(),
                            .path = std::string(Path()),
                            .body = std::move(wire.body()),
                            .peer = Peer()};
        const std::string_view target = wire.target();
        if (target.size() > request.path.size())
            request.query = target.substr(request.path.size() + 1);

        const std::string_view authorization = wire[http::field::authorization];
        if (authorization.starts_with(kBearer))
            request.token = authorization.substr(kBearer.size());

        return request;
    }

    /// The client, as far as trusted proxies tell of it. Rooms and calls take the same.
    std::string Peer() const
    {
        if (site.proxies.IsEmpty()) return peer;
        const WireRequest& wire = parser->get();
        std::vector<std::string_view> fields;
        for (auto [field, end] = wire.equal_range("X-Forwarded-For"); field != end; ++field) {
            fields.push_back(field->value());
        }
        if (!fields.empty() && !site.proxies.Contains(peer)) site.unnamedProxies.Saw(peer);
        return site.proxies.ClientOf(peer, fields);
    }

    void Fail(NetworkError error)
    {
        const bool isProtocolError =
            error.category() == make_error_code(http::error::body_limit).category();
        if (!isProtocolError || error == http::error::end_of_stream) return;
        ++site.unanswered;
        Reply(error == http::error::body_limit
                  ? Rejection(http::status::payload_too_large, "The request is too large")
                  : Rejection(http::status::bad_request, "The request is not valid HTTP"),
              false);
    }

    void Reply(HttpResponse answer, bool keepAlive)
    {
        response = {};
        response.result(static_cast<unsigned>(answer.status));
        response.set(http::field::content_type, answer.contentType);
        response.set(http::field::cache_control, "no-store");
        if (answer.retryAfterSeconds > 0)
            response.set(http::field::retry_after, std::to_string(answer.retryAfterSeconds));
        response.keep_alive(keepAlive);
        response.body() = std::move(answer.body);
        response.content_length(response.body().size());
        if (parser->get().method() == http::verb::head) response.body().clear();

        CloseAfter(site.settings.transferTimeout);
        http::async_write(stream, response,
                          [self = shared_from_this(), keepAlive](NetworkError error, std::size_t) {
                              --self->site.unanswered;
                              self->response.body() = std::string();
                              if (error) return;
                              if (keepAlive) return self->ReadHeader();
                              self->stream.FinishSending();
                              self->CloseAfter(kLongestLinger);
                              self->Linger();
                          });
    }

    /// Closing with unread input would reset the connection and lose the reply on its way.
    void Linger()
    {
        buffer.clear();
        stream.async_read_some(buffer.prepare(kReadAheadBytes),
                               [self = shared_from_this()](NetworkError error, std::size_t) {
                                   if (!error) self->Linger();
                               });
    }

    Stream stream;
    Timer deadline;
    std::string peer;
    Site& site;
    boost::beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> response;
};

std::unique_ptr<asio::ssl::context> MakeTlsContext(const ListenSettings& settings)
{
    if (settings.certificate.empty()) return nullptr;
    auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    NetworkError error;
    context->use_certificate_chain_file(settings.certificate, error);
    if (!error) context->use_private_key_file(settings.privateKey, asio::ssl::context::pem, error);
    if (error) throw std::runtime_error("cannot use the certificate and key: " + error.message());
    return context;
}

}  // namespace

/// Accepts connections and deals them out to threads, each with an io_context of its own.
class HttpServer::Listener {
public:
    Listener(const ListenSettings& settings, HttpHandler& handler)
        : site{settings, handler},
          tls(MakeTlsContext(settings)),
          others(std::max(1, settings.threads) - 1)
    {
        Listen();
    }

    ~Listener() { Stop(); }

    int Port() const { return port; }

    void Start()
    {
        Accept();
        try {
            Run(first);
            for (asio::io_context& context : others) {
                Run(context);
            }
        } catch (...) {
            Stop();
            throw;
        }
    }

    void Stop()
    {
        if (site.isStopping.exchange(true)) return;
        asio::post(first, [this] { acceptor.close(); });
        const auto giveUp = Clock::now() + kLongestStop;
        while (site.unanswered > 0 && Clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        first.stop();
        for (asio::io_context& context : others) {
            context.stop();
        }
        threads.clear();
    }

private:
    void Listen()
    {
        const ListenSettings& settings = site.settings;
        try {
            const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(settings.address),
                                                   static_cast<std::uint16_t>(settings.port));
            acceptor.open(endpoint.protocol());
            acceptor.set_option(asio::socket_base::reuse_address(true));
            acceptor.bind(endpoint);
            acceptor.listen();
            port = acceptor.local_endpoint().port();
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}",
                                                 settings.address, settings.port,
                                                 error.code().message()));
        }
    }

    void Run(asio::io_context& context)
    {
        threads.emplace_back([&context] {
            const auto keepRunning = asio::make_work_guard(context);
            while (!context.stopped()) {
                try {
                    context.run();
                } catch (const std::exception& error) {
                    base::log::Error("a connection failed: {}", error.what());
                }
            }
        });
    }

    void Accept()
    {
        const std::size_t turn = accepted++ % (others.size() + 1);
        asio::io_context& context = turn == 0 ? first : others[turn - 1];
        acceptor.async_accept(context, [this](NetworkError error, Stream::Tcp socket) {
            if (site.isStopping) return;
            if (error) return AcceptLater(error);
            Accept();
            Serve(std::move(socket));
        });
    }

    void AcceptLater(NetworkError cause)
    {
        base::log::Warning("cannot accept a connection: {}", cause.message());
        retry.expires_after(kAcceptRetryWait);
        retry.async_wait([this](NetworkError) { Accept(); });
    }

    void Serve(Stream::Tcp socket)
    {
        NetworkError error;
        socket.set_option(asio::ip::tcp::no_delay(true), error);
        std::string peer = socket.remote_endpoint(error).address().to_string();
        if (error) return;
        const auto executor = socket.get_executor();
        auto connection = std::make_shared<Connection>(Stream(std::move(socket), tls.get()),
                                                       std::move(peer), site);
        asio::post(executor, [connection = std::move(connection)] { connection->Start(); });
    }

    Site site;
    std::unique_ptr<asio::ssl::context> tls;
    std::deque<asio::io_context> others;
    asio::io_context first{1};  ///< Goes before the others: a pending accept refers to one of them.
    asio::basic_socket_acceptor<asio::ip::tcp, Stream::executor_type> acceptor{first};
    Timer retry{first};
    std::size_t accepted = 0;
    int port = 0;
    std::vector<std::jthread> threads;
};

HttpServer::HttpServer(const ListenSettings& settings, HttpHandler& handler)
    : listener(std::make_unique<Listener>(settings, handler))
{
}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const
{
    return listener->Port();
}

void HttpServer::Start()
{
    listener->Start();
}

void HttpServer::Stop()
{
    listener->Stop();
}

}  // namespace server
