#include "services/http/image_download.h"

#include <QBuffer>
#include <QImageReader>

#include "services/http/web_request.h"

namespace services {
namespace {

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
    SendWebRequest(url, std::nullopt, kLargestFileBytes, [done](const HttpReply& reply) {
        const bool arrived = reply.outcome == HttpOutcome::Success;
        done(arrived ? AsPng(QByteArray::fromStdString(reply.body)) : std::nullopt);
    });
}

}  // namespace services
