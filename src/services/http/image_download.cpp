/*
 * Fetches a picture through SendWebRequest, which applies the host check to the address and to
 * each redirect, and then re-encodes it as PNG. Callers thus get the output of Qt's own encoder,
 * not the bytes that arrived. A failed request and a refused file both end as an empty optional.
 */
#include "services/http/image_download.h"

#include <QBuffer>
#include <QImageReader>

#include <atomic>

#include "base/web_address.h"
#include "services/http/web_request.h"

namespace services {
namespace {

constexpr qint64 kLargestFileBytes = 4 << 20;
constexpr int kLongestSidePixels = 2048;

std::atomic<bool> allowsPrivateHosts = false;

std::optional<std::string> AsPng(QByteArray file)
{
    QBuffer source(&file);
    QImageReader reader(&source);
    // The address comes from another player, so formats that can refer to files stay out.
    const bool isAllowed = QByteArrayList{"png", "jpeg", "webp"}.contains(reader.format());
    // A side of 2048 pixels passes and 2049 does not. The test comes before read(), so a picture
    // refused here is never decoded.
    if (!isAllowed || std::max(reader.size().width(), reader.size().height()) > kLongestSidePixels)
        return std::nullopt;

    QBuffer png;
    if (!reader.read().save(&png, "png")) return std::nullopt;
    return png.data().toStdString();
}

}  // namespace

void DownloadImage(std::string_view url, base::Callback<const std::optional<std::string>&> done)
{
    const auto arrived = [done](const HttpReply& reply) {
        const bool isPicture = reply.outcome == HttpOutcome::Success;
        done(isPicture ? AsPng(QByteArray::fromStdString(reply.body)) : std::nullopt);
    };
    // The switch is read at each check, so a change also applies to later redirects of a running
    // download.
    const AddressCheck publicOnly = [](std::string_view address) {
        return allowsPrivateHosts || base::IsPublicWebAddress(address);
    };
    SendWebRequest(url, std::nullopt, kLargestFileBytes, arrived, publicOnly);
}

void AllowPicturesFromPrivateHosts(bool isAllowed)
{
    allowsPrivateHosts = isAllowed;
}

}  // namespace services
