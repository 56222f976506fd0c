#include "server/transport/web_socket.h"

#include <array>
#include <deque>
#include <mutex>

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "base/log.h"

namespace server {
namespace {

namespace websocket = boost::beast::websocket;

constexpr std::chrono::seconds kHandshakeTimeout{10};
/// A game sends each message whole; a client that splits one into fragments sends this many at
/// most, within SocketLimits::messageTime.
constexpr int kMostFragments = 64;
/// Every frame is charged, so that empty ones cost something too: a client earns this many a
/// second and can save up kFrameBurst. Far more than the messages that a service lets through.
constexpr double kFramesPerSecond = 1000;
constexpr double kFrameBurst = 4000;

/// Tells the frames of what a client sends apart as they pass, and refuses those past its
/// budget, which the WebSocket itself reads without a word for empty ones. What it has passed on
/// may hold the start of the next message too, before the WebSocket delivers the one before.
class FrameCount {
public:
    /// Called when the header of a message's first frame is in.
    std::function<void()> onMessageBegun;

    /// Takes what was just read; false once the client has broken a limit.
    bool Take(const unsigned char* bytes, std::size_t size)
    {
        while (size > 0) {
            if (payloadLeft > 0) {
                const std::size_t skipped = std::min<std::uint64_t>(payloadLeft, size);
                payloadLeft -= skipped;
                bytes += skipped;
                size -= skipped;
                continue;
            }
            header[headerSize++] = *bytes++;
            --size;
            if (headerSize == HeaderBytes() && !TakeHeader()) return false;
        }
        return true;
    }

private:
    static constexpr std::size_t kMaskBytes = 4;

    /// Of the frame whose header is coming in: 2 until its first two bytes are in.
    std::size_t HeaderBytes() const
    {
        if (headerSize < 2) return 2;
        const int length = header[1] & 0x7F;
        return 2 +
               (length == 126   ? 2
                : length == 127 ? 8
                                : 0) +
               ((header[1] & 0x80) ? kMaskBytes : 0);
    }

    bool TakeHeader()
    {
        const int length = header[1] & 0x7F;
        payloadLeft = length;
        const int extra = length == 126 ? 2 : length == 127 ? 8 : 0;
        if (extra) payloadLeft = 0;
        for (int i = 0; i < extra; ++i) {
            payloadLeft = payloadLeft << 8 | header[2 + i];
        }
        headerSize = 0;
        const bool isControl = (header[0] & 0x08) != 0;
        const bool isFinal = (header[0] & 0x80) != 0;
        if (!Spend()) return false;
        if (isControl) return true;
        if (fragments++ == 0 && onMessageBegun) onMessageBegun();
        if (isFinal) fragments = 0;
        return fragments <= kMostFragments;
    }

    bool Spend()
    {
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> passed = now - std::exchange(updated, now);
        credit = std::min(kFrameBurst, credit + passed.count() * kFramesPerSecond) - 1;
        return credit >= 0;
    }

    std::array<unsigned char, 14> header{};
    std::size_t headerSize = 0;
    std::uint64_t payloadLeft = 0;
    int fragments = 0;  ///< Of the message whose frames are coming in.
    double credit = kFrameBurst;
    std::chrono::steady_clock::time_point updated = std::chrono::steady_clock::now();
};

/// The connection under a WebSocket, whose reads pass through a FrameCount.
class CountedStream {
public:
    using executor_type = Stream::executor_type;

    CountedStream(Stream stream, FrameCount& count) : stream(std::move(stream)), count(count) {}

    executor_type get_executor() { return stream.get_executor(); }
    void Close() { stream.Close(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler)
    {
        // The buffers may live inside the handler, so they are listed before it moves.
        std::vector<asio::mutable_buffer> pieces;
        for (const asio::mutable_buffer piece : boost::beast::buffers_range_ref(buffers)) {
            pieces.push_back(piece);
        }
        auto shared = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler));
        stream.async_read_some(buffers, [this, pieces = std::move(pieces), shared](
                                            NetworkError error, std::size_t bytes) {
            if (!error && !Counted(pieces, bytes))
                error = boost::system::errc::make_error_code(boost::system::errc::message_size);
            (*shared)(error, bytes);
        });
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler)
    {
        stream.async_write_some(buffers, std::forward<Handler>(handler));
    }

    friend void beast_close_socket(CountedStream& counted) { counted.Close(); }

    template <class Handler>
    friend void async_teardown(boost::beast::role_type role, CountedStream& counted,
                               Handler&& handler)
    {
        async_teardown(role, counted.stream, std::forward<Handler>(handler));
    }

private:
    bool Counted(const std::vector<asio::mutable_buffer>& pieces, std::size_t bytes)
    {
        for (const asio::mutable_buffer& piece : pieces) {
            const std::size_t size = std::min(piece.size(), bytes);
            if (!count.Take(static_cast<const unsigned char*>(piece.data()), size)) return false;
            bytes -= size;
        }
        return true;
    }

    Stream stream;
    FrameCount& count;
};

class WebSocket final : public Socket, public std::enable_shared_from_this<WebSocket> {
public:
    WebSocket(Stream stream, SocketService& service, std::string peer,
              std::shared_ptr<const void> held, std::shared_ptr<AddressBudget> unsent)
        : socket(std::move(stream), frames),
          messageTimer(socket.get_executor()),
          service(service),
          limits(service.Limits()),
          peer(std::move(peer)),
          held(std::move(held)),
          addressUnsent(std::move(unsent))
    {
        socket.set_option(websocket::stream_base::timeout{kHandshakeTimeout, limits.silence, true});
        socket.read_message_max(limits.messageBytes);
        socket.auto_fragment(false);
        frames.onMessageBegun = [this] { OnMessageBegun(); };
    }

    void Accept(const WireRequest& upgrade)
    {
        socket.async_accept(upgrade, [self = shared_from_this()](NetworkError error) {
            if (error) return;
            self->listener = self->service.OnOpened(self, self->peer);
            self->Read();
        });
    }

    void Send(std::shared_ptr<const std::string> text) override { Hand(std::move(text)); }

    void Close() override { Hand(nullptr); }

private:
    void Read()
    {
        socket.async_read(inbox, [self = shared_from_this()](NetworkError error, std::size_t) {
            error ? self->Drop() : self->Deliver();
        });
    }

    void OnMessageBegun()
    {
        begun.push_back(std::chrono::steady_clock::now() + limits.messageTime);
        if (begun.size() == 1) TimeMessage();
    }

    /// The oldest message that has begun and is not delivered drops the connection unless it is
    /// complete by its deadline.
    void TimeMessage()
    {
        messageTimer.expires_at(begun.front());
        messageTimer.async_wait([self = shared_from_this()](NetworkError error) {
            if (!error) self->Drop();
        });
    }

    void Deliver()
    {
        if (!begun.empty()) begun.pop_front();
        if (begun.empty()) {
            messageTimer.cancel();
        } else {
            TimeMessage();  // The next message's first frame came in the same read.
        }
        if (!listener) return;
        try {
            const auto* bytes = static_cast<const char*>(inbox.cdata().data());
            if (!isClosing) listener->OnMessage({bytes, inbox.size()});
        } catch (const std::exception& failure) {
            base::log::Error("a socket's message failed: {}", failure.what());
            return Drop();
        }
        inbox.clear();
        Read();
    }

    /// Queues a text, or the close for null, in the order of the calls. Posting each one alone
    /// would not keep it: a handler posted from the socket's own thread runs after those posted
    /// from other threads meanwhile.
    void Hand(std::shared_ptr<const std::string> text)
    {
        {
            const std::scoped_lock lock(handedMutex);
            handed.push_back(std::move(text));
            if (handed.size() > 1) return;
        }
        asio::post(socket.get_executor(), [self = shared_from_this()] { self->TakeHanded(); });
    }

    void TakeHanded()
    {
        std::deque<std::shared_ptr<const std::string>> taken;
        {
            const std::scoped_lock lock(handedMutex);
            taken.swap(handed);
        }
        for (const auto& text : taken) {
            text ? Enqueue(text) : Finish();
        }
    }

    void Finish()
    {
        if (std::exchange(isClosing, true)) return;
        if (outbox.empty()) WriteNext();
    }

    void Enqueue(const std::shared_ptr<const std::string>& text)
    {
        if (isClosing) return;
        unsentBytes += text->size();
        if (unsentBytes > limits.unsentBytes) return Drop();
        AddressBudget::Lease lease =
            addressUnsent ? addressUnsent->Take(peer, text->size()) : nullptr;
        if (addressUnsent && !lease) return Drop();
        outboxLeases.push_back(std::move(lease));
        outbox.push_back(text);
        if (outbox.size() == 1) WriteNext();
    }

    void WriteNext()
    {
        const auto self = shared_from_this();
        if (outbox.empty()) {
            if (!isClosing || !listener) return;
            return socket.async_close(websocket::close_code::policy_error,
                                      [self](NetworkError) { self->Drop(); });
        }
        socket.async_write(asio::buffer(*outbox.front()), [self](NetworkError error, std::size_t) {
            if (error) return self->Drop();
            self->unsentBytes -= self->outbox.front()->size();
            self->outbox.pop_front();
            self->outboxLeases.pop_front();
            self->WriteNext();
        });
    }

    void Drop()
    {
        isClosing = true;
        messageTimer.cancel();
        socket.next_layer().Close();
        if (const auto last = std::move(listener)) last->OnClosed();
    }

    FrameCount frames;  ///< Before the socket, which reads through it.
    websocket::stream<CountedStream, false> socket;
    asio::steady_timer messageTimer;
    /// The deadlines of the messages whose first frame is in, of which none is delivered yet.
    std::deque<std::chrono::steady_clock::time_point> begun;
    SocketService& service;
    SocketLimits limits;
    std::string peer;
    std::shared_ptr<const void> held;
    std::shared_ptr<AddressBudget> addressUnsent;
    std::unique_ptr<SocketListener> listener;
    boost::beast::flat_buffer inbox;
    std::deque<std::shared_ptr<const std::string>> outbox;  ///< The first is being written.
    std::deque<AddressBudget::Lease> outboxLeases;          ///< One for each text of the outbox.
    std::size_t unsentBytes = 0;
    bool isClosing = false;
    std::mutex handedMutex;
    std::deque<std::shared_ptr<const std::string>>
        handed;  ///< Given by any thread, not yet queued.
};

}  // namespace

void AcceptWebSocket(Stream stream, const WireRequest& upgrade, SocketService& service,
                     std::string peer, std::shared_ptr<const void> held,
                     std::shared_ptr<AddressBudget> unsent)
{
    std::make_shared<WebSocket>(std::move(stream), service, std::move(peer), std::move(held),
                                std::move(unsent))
        ->Accept(upgrade);
}

}  // namespace server
