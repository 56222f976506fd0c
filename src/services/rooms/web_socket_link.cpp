/*
 * Runs a WebSocket on a thread of its own. WebSocketLink queues the game's calls to Connection,
 * which uses the socket on that thread; messages and the failure come back through Inbox, under
 * its mutex, when the game calls Take(). A timer there sends pings and ends a silent or neglected
 * connection.
 */
#include <QNetworkProxy>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <mutex>

#include "base/json.h"
#include "services/backend/transport.h"
#include "services/backend/wire/rooms.h"
#include "services/http/this_machine.h"
#include "services/rooms/link.h"

namespace services::rooms {
namespace {

using Clock = std::chrono::steady_clock;

// 2 << 20 is 2,097,152 bytes, or 2 MiB.
constexpr quint64 kLargestMessageBytes = 2 << 20;
constexpr int kPingsPerSilence = 4;

QUrl SocketAddress(std::string serverURL)
{
    while (serverURL.ends_with('/')) {
        serverURL.pop_back();
    }
    QUrl url(QString::fromStdString(serverURL.append(kPath)));
    if (url.scheme() == "http") url.setScheme("ws");
    if (url.scheme() == "https") url.setScheme("wss");
    return url;
}

/// What the socket's thread leaves for the game's.
struct Inbox {
    std::mutex mutex;
    Link::Arrivals arrivals;
    Clock::time_point lastTaken = Clock::now();
};

/// Lives on the socket's thread.
class Connection : public QObject {
public:
    Connection(LinkSettings settings, Inbox& inbox) : settings(std::move(settings)), inbox(inbox) {}

    void Open()
    {
        socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        socket->setMaxAllowedIncomingMessageSize(kLargestMessageBytes);
        connect(socket, &QWebSocket::connected, this, &Connection::OnConnected);
        connect(socket, &QWebSocket::textMessageReceived, this, &Connection::OnMessage);
        connect(socket, &QWebSocket::disconnected, this, &Connection::Fail);
        connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                &Connection::Fail);

        auto* pulse = new QTimer(this);
        pulse->callOnTimeout(this, &Connection::KeepAlive);
        // With the default silence of 15,000 ms this fires every 3,750 ms.
        pulse->start(settings.silence / kPingsPerSilence);

        const QUrl url = SocketAddress(settings.serverURL);
        if (IsThisMachine(url)) socket->setProxy(QNetworkProxy::NoProxy);
        socket->open(url);
    }

    void Send(const QString& text)
    {
        if (!isOpen) return waiting.append(text);
        socket->sendTextMessage(text);
        socket->flush();
    }

    void Close()
    {
        // Set first, so that the `disconnected` signal of this close is not reported as a failure.
        hasEnded = true;
        if (isOpen) socket->close();
        socket->flush();
    }

private:
    void OnConnected()
    {
        // Turns off Nagle's algorithm, so that small messages are not held back to be sent
        // together.
        if (auto* tcp = socket->findChild<QAbstractSocket*>()) {
            tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        }
        // Must be set before the loop, or Send() would put each text back into `waiting`.
        isOpen = true;
        for (const QString& text : std::exchange(waiting, {})) {
            Send(text);
        }
    }

    void OnMessage(const QString& text)
    {
        unansweredPings = 0;
        const std::scoped_lock lock(inbox.mutex);
        if (!hasEnded) inbox.arrivals.messages.push_back(text.toStdString());
    }

    void KeepAlive()
    {
        // The fifth tick in a row without a message fails the link, which at 3,750 ms apart is
        // 15,000 to 18,750 ms after the last one. Ticks count while connecting too, so an attempt
        // that hangs also ends.
        if (++unansweredPings > kPingsPerSilence || IsNeglected()) return Fail();
        if (isOpen) Send(QString::fromStdString(base::ToJson(Request{.Ping = 0}, kStyle)));
    }

    bool IsNeglected() const
    {
        const std::scoped_lock lock(inbox.mutex);
        return Clock::now() - inbox.lastTaken > settings.neglect;
    }

    void Fail()
    {
        // An error and a disconnect can both report one failure. The first one wins, and from then
        // on OnMessage() adds nothing, so no message follows the failure.
        if (std::exchange(hasEnded, true)) return;
        isOpen = false;
        // Not from inside one of the socket's own signals.
        QMetaObject::invokeMethod(socket, &QWebSocket::abort, Qt::QueuedConnection);
        const std::scoped_lock lock(inbox.mutex);
        inbox.arrivals.failure = kUnreachableMessage;
    }

    LinkSettings settings;
    Inbox& inbox;
    QWebSocket* socket = nullptr;
    QStringList waiting;
    int unansweredPings = 0;
    bool isOpen = false;
    bool hasEnded = false;
};

class WebSocketLink : public Link {
public:
    explicit WebSocketLink(const LinkSettings& settings)
        : connection(new Connection(settings, inbox))
    {
        connection->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, connection, &QObject::deleteLater);
        thread.start();
        QMetaObject::invokeMethod(connection, &Connection::Open);
    }

    ~WebSocketLink() override
    {
        // Queued behind the texts sent earlier, so those reach an open socket before it closes.
        // The wait keeps `inbox` alive until the connection, which refers to it, is gone.
        QMetaObject::invokeMethod(connection, [this] {
            connection->Close();
            thread.quit();
        });
        thread.wait();
    }

    void Send(std::string text) override
    {
        QMetaObject::invokeMethod(
            connection, [this, text = QString::fromStdString(text)] { connection->Send(text); });
    }

    Arrivals Take() override
    {
        const std::scoped_lock lock(inbox.mutex);
        // IsNeglected() measures from here, so a game that stops taking loses its link after
        // `neglect`.
        inbox.lastTaken = Clock::now();
        return std::exchange(inbox.arrivals, {});
    }

private:
    Inbox inbox;
    QThread thread;
    Connection* connection;  ///< Deleted by the thread, as its last act.
};

}  // namespace

std::unique_ptr<Link> OpenWebSocketLink(const LinkSettings& settings)
{
    return std::make_unique<WebSocketLink>(settings);
}

}  // namespace services::rooms
