/*
 * Sends backend requests over Qt's network classes and sorts what comes back into a response or an
 * error. Post checks the address, sends the request and leaves the rest to signals: one limits the
 * size, the other hands OutcomeOf's result to `done`. A reply with an HTTP error status is still a
 * response here, and judging it is left to the caller.
 */
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "services/backend/transport.h"
#include "services/http/this_machine.h"

namespace services {
namespace {

constexpr qint64 kLargestReplyBytes = 64 << 20;

TransportOutcome OutcomeOf(QNetworkReply& reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    // Tested first, because this error would otherwise count as cut short and be reported as
    // unreachable.
    if (error == QNetworkReply::SslHandshakeFailedError) {
        return BackendError{BackendCode::kInsecureConnection,
                            "The server's certificate is not trusted"};
    }
    // Errors from ContentAccessDenied on only restate the status of a complete reply.
    const bool isCutShort =
        error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Timeouts and aborted replies end here, even if a status had already arrived. A complete 404
    // does not, and keeps its body.
    if (isCutShort || !status.isValid())
        return BackendError{BackendCode::kUnreachable, kUnreachableMessage};
    return BackendResponse{status.toInt(), reply.readAll().toStdString()};
}

class HttpTransport : public Transport {
public:
    explicit HttpTransport(HttpSettings httpSettings) : settings(std::move(httpSettings))
    {
        // Address merely joins the two texts, so a slash left here would be doubled before a path
        // that starts with one.
        while (settings.serverURL.ends_with('/')) {
            settings.serverURL.pop_back();
        }
        // A redirect comes back as a plain response with its 3xx status, and the token is not
        // carried on to another address.
        network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        network.setTransferTimeout(static_cast<int>(settings.timeout.count()));
        network.setAutoDeleteReplies(true);
        // Needs the trimmed URL from above. A proxy on another host could not reach a server that
        // listens only on this machine.
        if (IsThisMachine(Address(""))) network.setProxy(QNetworkProxy::NoProxy);
    }

    void Post(BackendRequest request, std::function<void(TransportOutcome)> done) override
    {
        const QUrl url = Address(request.path);
        // Comes before the request is built, so a refused address never receives the token. Here
        // `done` runs inside Post.
        if (auto refusal = Refusal(url)) return done(std::move(*refusal));

        QNetworkRequest http(url);
        http.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        if (!request.token.empty()) {
            http.setRawHeader("Authorization",
                              QByteArray::fromStdString("Bearer " + request.token));
        }
        QNetworkReply* reply = network.post(http, QByteArray::fromStdString(request.body));
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
            // Exactly 67,108,864 bytes still pass. Aborting also raises `finished`, so `done` is
            // called as usual, with an unreachable error.
            if (received > kLargestReplyBytes) reply->abort();
        });
        // With `listener` as the context, the connection ends when the transport is destroyed, and
        // `done` is not called after that.
        QObject::connect(reply, &QNetworkReply::finished, &listener,
                         [reply, done = std::move(done)] { done(OutcomeOf(*reply)); });
    }

private:
    QUrl Address(const std::string& path) const
    {
        return QUrl(QString::fromStdString(settings.serverURL + path));
    }

    std::optional<BackendError> Refusal(const QUrl& url) const
    {
        // QUrl gives the scheme in lower case, so "HTTPS" passes too. An empty or unparsable
        // address has no scheme and is refused below.
        if (url.scheme() == "https") return std::nullopt;
        if (url.scheme() != "http")
            return BackendError{BackendCode::kUnreachable,
                                "The server's address is not a web address"};
        if (settings.allowInsecure || IsThisMachine(url)) return std::nullopt;
        return BackendError{BackendCode::kInsecureConnection,
                            "The connection to the server is not encrypted"};
    }

    HttpSettings settings;
    QNetworkAccessManager network;
    QObject listener;  ///< Goes before the network does, so that no reply reports its own abort.
};

}  // namespace

std::unique_ptr<Transport> MakeHttpTransport(HttpSettings settings)
{
    return std::make_unique<HttpTransport>(std::move(settings));
}

}  // namespace services
