/*
 * Sends one GET or POST through a network manager of its own and sums up its end as an HttpReply.
 * The address is checked before anything is sent. After that the size limit, the time limit and a
 * refused redirect can each abort the reply, and an abort also leads to the finished handler, the
 * one place that answers a request once sent.
 */
#include "services/http/web_request.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace services {
namespace {

constexpr int kTimeoutMilliseconds = 15'000;

HttpOutcome OutcomeOf(const QNetworkReply& reply)
{
    constexpr int kFirstErrorStatus = 400;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply.error() == QNetworkReply::NoError) return HttpOutcome::Success;
    // Without a status no HTTP answer came at all. With one, 404 is a ProtocolError, while a reply
    // with status 200 that is aborted for its length is a DataProcessingError.
    if (!status.isValid()) return HttpOutcome::ConnectionError;
    return status.toInt() >= kFirstErrorStatus ? HttpOutcome::ProtocolError
                                               : HttpOutcome::DataProcessingError;
}

HttpReply Summary(QNetworkReply& reply)
{
    const HttpOutcome outcome = OutcomeOf(reply);
    // An aborted reply is closed and can't be read, so its body stays empty.
    return {outcome, reply.isOpen() ? reply.readAll().toStdString() : "",
            outcome == HttpOutcome::Success ? "" : reply.errorString().toStdString()};
}

/// Both as the address was written and as Qt reads it, since the two may name hosts differently.
bool Allows(const AddressCheck& allows, std::string_view written, const QUrl& read)
{
    return !allows || (allows(written) && allows(read.toString(QUrl::FullyEncoded).toStdString()));
}

}  // namespace

void SendWebRequest(std::string_view url, const std::optional<QByteArray>& form, qint64 mostBytes,
                    base::Callback<const HttpReply&> done, const AddressCheck& allows)
{
    const QUrl address(QString::fromStdString(std::string(url)));
    QNetworkRequest request(address);
    const bool isWeb = request.url().scheme() == "http" || request.url().scheme() == "https";
    if (!isWeb || !Allows(allows, url, request.url())) {
        const HttpReply refusal{HttpOutcome::ConnectionError, "", "Not a web address"};
        // Waiting for the event loop keeps `done` from running inside the caller's own call, as
        // with a real reply.
        QTimer::singleShot(0, qApp, [done, refusal] { done(refusal); });
        return;
    }
    if (form)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setTransferTimeout(kTimeoutMilliseconds);
    // Under this policy Qt follows a redirect only after redirectAllowed(), which leaves room for
    // the check below.
    if (allows)
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::UserVerifiedRedirectPolicy);

    auto* network = new QNetworkAccessManager(qApp);
    QNetworkReply* reply = form ? network->post(request, *form) : network->get(request);
    // Counts the bytes received so far, so the limit holds whatever length the server announces.
    // Exactly `mostBytes` still passes.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [=](qint64 received) {
        if (received > mostBytes) reply->abort();
    });
    if (allows) {
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, allows](const QUrl& to) {
            const QUrl absolute = reply->url().resolved(to);
            if (!Allows(allows, absolute.toString().toStdString(), absolute)) return reply->abort();
            reply->redirectAllowed();
        });
    }
    QObject::connect(reply, &QNetworkReply::finished, network, [network, reply, done] {
        // The manager owns the reply, which is still emitting this signal, so both must outlive
        // the handler.
        network->deleteLater();
        done(Summary(*reply));
    });
}

}  // namespace services
