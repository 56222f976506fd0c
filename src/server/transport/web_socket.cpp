#include "server/transport/web_socket.h"

#include <deque>
#include <mutex>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "base/log.h"

namespace server {
namespace {

namespace websocket = boost::beast::websocket;

constexpr std::chrono::seconds kHandshakeTimeout{10};

class WebSocket final : public Socket, public std::enable_shared_from_this<WebSocket> {
public:
    WebSocket(Stream stream, SocketService& service, std::string peer,
              std::shared_ptr<const void> held, std::shared_ptr<AddressBudget> unsent)
        : socket(std::move(stream)),
          service(service),
          limits(service.Limits()),
          peer(std::move(peer)),
          held(std::move(held)),
          addressUnsent(std::move(unsent))
    {
        socket.set_option(websocket::stream_base::timeout{kHandshakeTimeout, limits.silence, true});
        socket.read_message_max(limits.messageBytes);
        socket.auto_fragment(false);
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

    void Deliver()
    {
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
        socket.next_layer().Close();
        if (const auto last = std::move(listener)) last->OnClosed();
    }

    websocket::stream<Stream, false> socket;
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
