/*
 * Serves HTTP and WebSocket upgrades over TCP or TLS, and passes complete requests to an
 * HttpHandler. One acceptor deals new sockets in turn to several io_contexts, each run by a single
 * thread. A connection goes round from header to screening, body, handler and reply; answers from
 * other threads are posted back to its executor, so its state needs no lock. The connections share
 * the settings, the budgets, a stop flag and a count of unanswered requests. Stopping sets the
 * flag first and then waits a limited time for that count to reach zero.
 */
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
#include "server/transport/address_budget.h"
#include "server/transport/http.h"
#include "server/transport/open_files.h"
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
constexpr int kRetryAfterSeconds = 1;

// The behindProxy setting adds the loopback networks to those that are listed.
TrustedProxies TrustedProxiesOf(const ListenSettings& settings)
{
    std::vector<std::string> networks = settings.trustedProxies;
    if (settings.behindProxy)
        std::ranges::copy(TrustedProxies::Loopback(), back_inserter(networks));
    return TrustedProxies(networks);
}

/// Descriptors kept for the server's own files and its database connections.
constexpr std::size_t kReservedFiles = 256;

std::size_t ConnectionsInAll(const ListenSettings& settings)
{
    const std::size_t files = OpenFileLimit();
    // With 1024 files, 768 are left for connections. At 512 or fewer the reserve would take half
    // or more, so the files are halved instead: 256 leave 128. A configured number can only lower
    // this, and 0 means that none is set.
    const std::size_t room = files > 2 * kReservedFiles ? files - kReservedFiles : files / 2;
    return settings.connections == 0 ? room : std::min(settings.connections, room);
}

/// What the connections of one server share.
struct Site {
    // Must stay ahead of the proxies and budgets, whose initializers read it.
    ListenSettings settings;
    HttpHandler& handler;
    TrustedProxies proxies = TrustedProxiesOf(settings);
    UnnamedProxies unnamedProxies;
    std::shared_ptr<AddressBudget> connections =
        AddressBudget::Make(settings.connectionsPerAddress, ConnectionsInAll(settings));
    /// Room sockets by the client that each serves, which a proxy's connection does not tell.
    std::shared_ptr<AddressBudget> sockets = AddressBudget::Make(
        settings.connectionsPerAddress, std::numeric_limits<std::size_t>::max());
    std::shared_ptr<AddressBudget> bodies =
        AddressBudget::Make(settings.bodyBytesPerAddress, settings.bodyBytes);
    std::shared_ptr<AddressBudget> unsent =
        AddressBudget::Make(settings.unsentBytesPerAddress, settings.unsentBytes);
    std::atomic<bool> isStopping = false;
    // Replies that are owed or still being written. Each way to a reply adds one before calling
    // Reply, and the end of the write takes it off.
    std::atomic<int> unanswered = 0;
};

HttpResponse Rejection(http::status status, std::string message)
{
    const services::BackendError error{services::BackendCode::kInvalidRequest, std::move(message)};
    return {static_cast<int>(status), base::ToJson(error)};
}

/// A 503 that asks the client to come back in a moment.
HttpResponse Busy(std::string message)
{
    const services::BackendError error{services::BackendCode::kUnreachable, std::move(message)};
    return {.status = static_cast<int>(http::status::service_unavailable),
            .body = base::ToJson(error),
            .retryAfterSeconds = kRetryAfterSeconds};
}

/// Reads requests one after another and writes the reply to each.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Stream accepted, std::string peer, AddressBudget::Lease lease, Site& site)
        : stream(std::move(accepted)),
          deadline(stream.get_executor()),
          peer(std::move(peer)),
          connectionLease(std::move(lease)),
          site(site)
    {
        buffer.reserve(kReadAheadBytes);
    }

    void Start()
    {
        // This one deadline covers the TLS handshake and the first header together, as nothing
        // renews it in between.
        CloseAfter(site.settings.headerTimeout);
        stream.Handshake([self = shared_from_this()](NetworkError error) {
            if (!error) self->ReadHeader();
        });
    }

private:
    /// A completion handler that goes on with `next` unless the transfer failed.
    auto Then(void (Connection::*next)())
    {
        // Pending handlers are what keeps a connection alive. When one returns without starting
        // another step, the last reference goes and the connection closes.
        return [self = shared_from_this(), next](NetworkError error, std::size_t) {
            error ? self->Fail(error) : (*self.*next)();
        };
    }

    void CloseAfter(std::chrono::milliseconds wait)
    {
        deadline.expires_after(wait);
        // A weak pointer, so that a waiting timer does not hold on to a finished connection.
        deadline.async_wait([weak = weak_from_this()](NetworkError error) {
            const auto self = weak.lock();
            // A new expiry cancels the earlier wait, but a handler that was already queued still
            // arrives without an error. Comparing the expiry with the clock makes such a late one
            // do nothing.
            if (!error && self && self->deadline.expiry() <= Clock::now()) self->stream.Close();
        });
    }

    // Cancels the pending wait, and leaves an expiry that a handler already queued will find in
    // the future.
    void CancelDeadline() { deadline.expires_at(Clock::time_point::max()); }

    std::string_view Path() const
    {
        const std::string_view target = parser->get().target();
        // Without a "?" find gives npos, and substr then takes the whole target.
        return target.substr(0, target.find('?'));
    }

    /// Waits for the first byte of the next request, and then gives its header a while.
    void AwaitRequest()
    {
        // A client may send its next request before it has the reply to the last. Those bytes are
        // already in the buffer, so waiting for the socket could wait for nothing.
        if (buffer.size() > 0) {
            CloseAfter(site.settings.headerTimeout);
            return ReadHeader();
        }
        CloseAfter(site.settings.idleTimeout);
        stream.async_read_some(buffer.prepare(kReadAheadBytes),
                               [self = shared_from_this()](NetworkError error, std::size_t bytes) {
                                   // The client left or its idle time ran out; no request is open,
                                   // so there is nothing to answer.
                                   if (error) return;
                                   self->buffer.commit(bytes);
                                   self->CloseAfter(self->site.settings.headerTimeout);
                                   self->ReadHeader();
                               });
    }

    void ReadHeader()
    {
        // A parser serves one message, so each request needs a new one.
        parser.emplace();
        // Beast compares a declared length with the limit while it parses the header, when the
        // path is not yet known. The limit is lifted here and set by path in ScreenBody.
        parser->body_limit(std::numeric_limits<std::uint64_t>::max());
        http::async_read_header(stream, buffer, *parser, Then(&Connection::ScreenBody));
    }

    /// Nothing of a body is read until the handler has seen the header and the body's bytes have
    /// a place in the budget.
    void ScreenBody()
    {
        if (parser->is_done()) return Dispatch();
        const std::size_t limit = site.handler.MaxBodyBytes(Path());
        const auto declared = parser->content_length();
        // A declared length that is too large is refused before any of the body is read. Without a
        // declared length, the limit set below stops the body as it comes in.
        if (declared.value_or(0) > limit) return Fail(http::error::body_limit);
        parser->body_limit(limit);
        // A body of unknown length claims the most it may become. With a limit of 65536, a request
        // that declares 100 bytes claims 100, and one that declares nothing claims 65536.
        const std::size_t bodyBytes = declared ? *declared : limit;

        // Covers the wait for the handler's verdict as well as the body, since it is not renewed
        // between them.
        CloseAfter(site.settings.transferTimeout);
        const auto screened = [self = shared_from_this(),
                               bodyBytes](std::optional<HttpResponse> refusal) {
            // The verdict may come from any thread, while the parser, buffer and stream belong to
            // this connection's executor.
            asio::post(self->stream.get_executor(),
                       [self, bodyBytes, refusal = std::move(refusal)]() mutable {
                           if (refusal) return self->Refuse(std::move(*refusal));
                           self->ReadBody(bodyBytes);
                       });
        };
        site.handler.Screen(Describe(), bodyBytes, screened);
    }

    void ReadBody(std::size_t bodyBytes)
    {
        // Taken only after the screening, so a request that the handler turns down never claims a
        // share.
        bodyLease = site.bodies->Take(Peer(), bodyBytes);
        if (!bodyLease)
            return Refuse(
                Busy("The server is receiving too much from your address. Please try "
                     "again"));
        http::async_read(stream, buffer, *parser, Then(&Connection::Dispatch));
    }

    void Dispatch()
    {
        // No deadline runs while the handler works; Reply sets the next one.
        CancelDeadline();
        // An upgrade at a path without a socket service goes on as an ordinary request.
        if (boost::beast::websocket::is_upgrade(parser->get())) {
            if (SocketService* service = site.handler.SocketServiceAt(Path()))
                return Upgrade(*service);
        }

        // Counted before the flag is read, while Stop sets the flag before it reads the count. So
        // either this request sees the stop, or Stop sees this request and waits for it. The other
        // order could miss both.
        ++site.unanswered;
        if (site.isStopping)
            return Reply(Rejection(http::status::service_unavailable, "The server is restarting"),
                         false);
        site.handler.Handle(TakeRequest(), [self = shared_from_this()](HttpResponse answer) {
            asio::post(self->stream.get_executor(), [self, answer = std::move(answer)]() mutable {
                // The parser still holds this request, because the next header is not read until
                // the reply is written.
                self->Reply(std::move(answer), self->parser->keep_alive());
            });
        });
    }

    /// The socket holds this connection's place, and one of its client's room sockets.
    void Upgrade(SocketService& service)
    {
        std::string client = Peer();
        AddressBudget::Lease socketLease = site.sockets->Take(client, 1);
        if (!socketLease) return Refuse(Busy("Too many connections from your address"));
        // Joined in one object, so that both places are given back together when the last copy
        // goes.
        auto held = std::make_shared<std::pair<AddressBudget::Lease, AddressBudget::Lease>>(
            std::move(connectionLease), std::move(socketLease));
        // Dispatch has cancelled the deadline, so no timer closes the stream after it has moved
        // away.
        AcceptWebSocket(std::move(stream), parser->get(), service, std::move(client),
                        std::move(held), site.unsent);
    }

    /// The request as far as its header tells.
    HttpRequest Describe() const
    {
        const WireRequest& wire = parser->get();
        HttpRequest request{
            .method = wire.method_string(), .path = std::string(Path()), .peer = Peer()};
        const std::string_view target = wire.target();
        // The path ends just before the "?", so a longer target has one at that index. In "/a?b=1"
        // the path has 2 characters and the query starts at index 3.
        if (target.size() > request.path.size())
            request.query = target.substr(request.path.size() + 1);

        const std::string_view authorization = wire[http::field::authorization];
        if (authorization.starts_with(kBearer))
            request.token = authorization.substr(kBearer.size());

        return request;
    }

    HttpRequest TakeRequest()
    {
        HttpRequest request = Describe();
        request.body = std::move(parser->get().body());
        // The lease goes along with the body, so its bytes stay counted for as long as the handler
        // keeps the request.
        request.bodyLease = std::move(bodyLease);
        return request;
    }

    /// The client, as far as trusted proxies tell of it. Rooms and calls take the same.
    std::string Peer() const
    {
        // With no trusted proxy there is nobody whose X-Forwarded-For counts, so the socket's own
        // address is the client.
        if (site.proxies.IsEmpty()) return peer;
        const WireRequest& wire = parser->get();
        std::vector<std::string_view> fields;
        // The header may occur more than once; its lines are handed on in the order in which they
        // came.
        for (auto [field, end] = wire.equal_range("X-Forwarded-For"); field != end; ++field) {
            fields.push_back(field->value());
        }
        if (!fields.empty() && !site.proxies.Contains(peer)) site.unnamedProxies.Saw(peer);
        return site.proxies.ClientOf(peer, fields);
    }

    void Fail(NetworkError error)
    {
        // Parser errors share one category, taken here from body_limit. Only these get an answer.
        // After a network error, or when the client closes between requests, the connection just
        // ends.
        const bool isProtocolError =
            error.category() == make_error_code(http::error::body_limit).category();
        if (!isProtocolError || error == http::error::end_of_stream) return;
        Refuse(error == http::error::body_limit
                   ? Rejection(http::status::payload_too_large, "The request is too large")
                   : Rejection(http::status::bad_request, "The request is not valid HTTP"));
    }

    /// Answers and closes, reading nothing more of the request.
    void Refuse(HttpResponse answer)
    {
        // Refusals come from steps that have not counted the request yet, and the end of the write
        // in Reply takes one off.
        ++site.unanswered;
        Reply(std::move(answer), false);
    }

    /// A reply waits for the peer inside the budget of what is unsent, or is not sent at all.
    void Reply(HttpResponse answer, bool keepAlive)
    {
        // A reply to HEAD sends no body, so it asks for 0 bytes, which the budget always grants.
        const bool isHead = parser->get().method() == http::verb::head;
        replyLease = site.unsent->Take(Peer(), isHead ? 0 : answer.body.size());
        if (!replyLease) {
            // The short replacement goes out without a lease, and the connection closes after it.
            answer = Busy("The server is sending too much to your address. Please try again");
            keepAlive = false;
        }
        response = {};
        response.result(static_cast<unsigned>(answer.status));
        response.set(http::field::content_type, answer.contentType);
        response.set(http::field::cache_control, "no-store");
        if (answer.retryAfterSeconds > 0)
            response.set(http::field::retry_after, std::to_string(answer.retryAfterSeconds));
        response.keep_alive(keepAlive);
        response.body() = std::move(answer.body);
        // Set from the full body before it is emptied for HEAD, which thus tells the length that
        // the body would have had.
        response.content_length(response.body().size());
        if (isHead) response.body().clear();

        CloseAfter(site.settings.transferTimeout);
        http::async_write(stream, response,
                          [self = shared_from_this(), keepAlive](NetworkError error, std::size_t) {
                              // Taken off after a failed write too; otherwise Stop would wait out
                              // its whole limit for a client that has gone.
                              --self->site.unanswered;
                              self->response.body() = std::string();
                              self->replyLease.reset();
                              if (error) return;
                              if (keepAlive) return self->AwaitRequest();
                              self->stream.FinishSending();
                              // Linger goes on until the peer closes, so this deadline ends it for
                              // a peer that keeps sending.
                              self->CloseAfter(kLongestLinger);
                              self->Linger();
                          });
    }

    /// Closing with unread input would reset the connection and lose the reply on its way.
    void Linger()
    {
        buffer.clear();
        // The bytes are never committed, so each read overwrites the last and the buffer does not
        // grow.
        stream.async_read_some(buffer.prepare(kReadAheadBytes),
                               [self = shared_from_this()](NetworkError error, std::size_t) {
                                   if (!error) self->Linger();
                               });
    }

    Stream stream;
    Timer deadline;
    std::string peer;
    AddressBudget::Lease connectionLease;
    AddressBudget::Lease bodyLease;
    AddressBudget::Lease replyLease;
    Site& site;
    boost::beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> response;
};

std::unique_ptr<asio::ssl::context> MakeTlsContext(const ListenSettings& settings)
{
    // A null context stands for plain TCP.
    if (settings.certificate.empty()) return nullptr;
    auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    NetworkError error;
    context->use_certificate_chain_file(settings.certificate, error);
    // The key is loaded only if the certificate was, so the message below tells of the first
    // failure.
    if (!error) context->use_private_key_file(settings.privateKey, asio::ssl::context::pem, error);
    if (error) throw std::runtime_error("cannot use the certificate and key: " + error.message());
    return context;
}

}  // namespace

/// Accepts connections and deals them out to threads, each with an io_context of its own.
class HttpServer::Listener {
public:
    // Binds the port before any thread runs, so a port that cannot be used throws here and Port()
    // is right before Start. With 4 threads there are three other contexts beside the first; with
    // 0 the first is still there.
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
        // Queued before the threads start. From then on the acceptor, the retry timer and the turn
        // counter are used on the first context's thread.
        Accept();
        try {
            Run(first);
            for (asio::io_context& context : others) {
                Run(context);
            }
        } catch (...) {
            // Threads that did start would run on until their contexts stop, so joining them
            // without this would never end.
            Stop();
            throw;
        }
    }

    void Stop()
    {
        // Only the first call does the work. A second one, such as the destructor's, returns at
        // once.
        if (site.isStopping.exchange(true)) return;
        // Posted because accepting happens on that context's thread, and an acceptor must not be
        // used from two threads at once.
        asio::post(first, [this] { acceptor.close(); });
        const auto giveUp = Clock::now() + kLongestStop;
        // Requests that are still unanswered at the time limit are given up when the contexts
        // stop.
        while (site.unanswered > 0 && Clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        first.stop();
        for (asio::io_context& context : others) {
            context.stop();
        }
        // Destroying a jthread joins it, so Stop must not be called from one of these threads.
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
            // Read back from the socket, because with port 0 the system picks a free one.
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
            // Without the guard, run() would return as soon as a context had nothing to do, as the
            // others have before their first connection.
            const auto keepRunning = asio::make_work_guard(context);
            // An exception from a handler leaves run() but does not stop the context, so the
            // thread goes back in and serves its other connections.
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
        // With two others, accepts 0, 1, 2 and 3 go to first, others[0], others[1] and first
        // again.
        const std::size_t turn = accepted++ % (others.size() + 1);
        asio::io_context& context = turn == 0 ? first : others[turn - 1];
        acceptor.async_accept(context, [this](NetworkError error, Stream::Tcp socket) {
            if (site.isStopping) return;
            if (error) return AcceptLater(error);
            // The next accept is under way before this socket is served, so an exception in Serve
            // cannot end the accepting.
            Accept();
            Serve(std::move(socket));
        });
    }

    void AcceptLater(NetworkError cause)
    {
        base::log::Warning("cannot accept a connection: {}", cause.message());
        // A cause such as a lack of descriptors may last a while, and trying again at once would
        // spin.
        retry.expires_after(kAcceptRetryWait);
        retry.async_wait([this](NetworkError) { Accept(); });
    }

    void Serve(Stream::Tcp socket)
    {
        NetworkError error;
        // Failing to set this option does no harm: the next call overwrites the error, and only
        // that result is checked.
        socket.set_option(asio::ip::tcp::no_delay(true), error);
        std::string peer = socket.remote_endpoint(error).address().to_string();
        if (error) return;
        // A proxy's connections carry many clients, and count only in the whole.
        AddressBudget::Lease lease = site.proxies.Contains(peer) ? site.connections->TakeFromAll(1)
                                                                 : site.connections->Take(peer, 1);
        // The socket closes unanswered as it goes out of scope.
        if (!lease) return;
        // Fetched before the socket is moved into the connection.
        const auto executor = socket.get_executor();
        auto connection = std::make_shared<Connection>(Stream(std::move(socket), tls.get()),
                                                       std::move(peer), std::move(lease), site);
        // This runs on the first context's thread, while the connection must start on the thread
        // of its own context.
        asio::post(executor, [connection = std::move(connection)] { connection->Start(); });
    }

    // Declared with the TLS context ahead of the io_contexts, and so destroyed after them:
    // connections that still wait in a context refer to both.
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

// Defined here, where Listener is a complete type, as the unique_ptr needs it to be. Destroying
// the listener also stops the server.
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
