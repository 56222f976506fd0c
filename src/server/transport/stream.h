#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/container/small_vector.hpp>

namespace server {

namespace asio = boost::asio;
using NetworkError = boost::system::error_code;

/// A TCP connection with or without TLS, so that HTTP and WebSockets are written (and compiled)
/// once for both. Everything that happens to it happens on the one thread of its io_context.
class Stream {
public:
    using executor_type = asio::io_context::executor_type;
    using Tcp = asio::basic_stream_socket<asio::ip::tcp, executor_type>;

    Stream(Tcp socket, asio::ssl::context* tlsContext)
        : tcp(std::make_unique<Tcp>(std::move(socket)))
    {
        if (tlsContext) tls = std::make_unique<asio::ssl::stream<Tcp&>>(*tcp, *tlsContext);
    }

    executor_type get_executor() { return tcp->get_executor(); }

    void Handshake(std::function<void(NetworkError)> done)
    {
        if (!tls) return done({});
        tls->async_handshake(asio::ssl::stream_base::server, std::move(done));
    }

    /// Tells the peer that nothing more will come, but leaves what it still sends readable.
    void FinishSending()
    {
        NetworkError ignored;
        tcp->shutdown(Tcp::shutdown_send, ignored);
    }

    void Close()
    {
        NetworkError ignored;
        tcp->close(ignored);
    }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler)
    {
        Transfer<asio::mutable_buffer>(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler)
    {
        Transfer<asio::const_buffer>(buffers, std::forward<Handler>(handler));
    }

    friend void beast_close_socket(Stream& stream) { stream.Close(); }

    template <class Handler>
    friend void async_teardown(boost::beast::role_type, Stream& stream, Handler&& handler)
    {
        stream.Close();
        asio::post(stream.get_executor(),
                   [done = std::forward<Handler>(handler)]() mutable { done(NetworkError()); });
    }

private:
    using Done = std::function<void(NetworkError, std::size_t)>;
    template <class Buffer>
    using Pieces = boost::container::small_vector<Buffer, 16>;

    template <class Buffer, class Buffers, class Handler>
    void Transfer(const Buffers& buffers, Handler&& handler)
    {
        // The buffers may live inside the handler, so they are listed before it moves.
        Pieces<Buffer> pieces;
        for (const Buffer piece : boost::beast::buffers_range_ref(buffers)) {
            pieces.push_back(piece);
        }
        auto shared = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler));
        Start(pieces, [shared](NetworkError error, std::size_t bytes) { (*shared)(error, bytes); });
    }

    void Start(const Pieces<asio::mutable_buffer>& pieces, Done done)
    {
        tls ? tls->async_read_some(pieces, std::move(done))
            : tcp->async_read_some(pieces, std::move(done));
    }

    void Start(const Pieces<asio::const_buffer>& pieces, Done done)
    {
        tls ? tls->async_write_some(pieces, std::move(done))
            : tcp->async_write_some(pieces, std::move(done));
    }

    std::unique_ptr<Tcp> tcp;
    std::unique_ptr<asio::ssl::stream<Tcp&>> tls;
};

}  // namespace server
