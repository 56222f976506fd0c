#include "services/http/image_download.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace services {
namespace {

constexpr int kTimeoutMilliseconds = 15'000;
constexpr qint64 kLargestFileBytes = 4 << 20;
constexpr int kLongestSidePixels = 2048;

std::optional<std::string> AsPng(QByteArray file)
{
    QBuffer source(&file);
    QImageReader reader(&source);
    // The address comes from another player, so formats that can refer to files stay out.
    const bool isAllowed = QByteArrayList{"png", "jpeg", "webp"}.contains(reader.format());
    if (!isAllowed || std::max(reader.size().width(), reader.size().height()) > kLongestSidePixels)
        return std::nullopt;

    QBuffer png;
    if (!reader.read().save(&png, "png")) return std::nullopt;
    return png.data().toStdString();
}

}  // namespace

void DownloadImage(std::string_view url, base::Callback<const std::optional<std::string>&> done)
{
    QNetworkRequest request(QUrl(QString::fromStdString(std::string(url))));
    if (request.url().scheme() != "http" && request.url().scheme() != "https") {
        QTimer::singleShot(0, qApp, [done] { done(std::nullopt); });
        return;
    }
    request.setTransferTimeout(kTimeoutMilliseconds);

    auto* network = new QNetworkAccessManager(qApp);
    QNetworkReply* reply = network->get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > kLargestFileBytes) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, network, [network, reply, done] {
        network->deleteLater();
        done(reply->error() == QNetworkReply::NoError ? AsPng(reply->readAll()) : std::nullopt);
    });
}

}  // namespace services
