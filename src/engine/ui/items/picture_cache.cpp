/*
 * Loads pictures at the size and crop they are drawn with, tints them and keeps the results in
 * memory. A request passes through Load, which picks the source, then Trimmed, then Tinted, and
 * ends in Keep. PreparePicture runs the untinted part of that path on a worker thread and leaves a
 * future in `underWay`; AwaitPreparedPictures moves such results into `cache`, which CachedPicture
 * has done before it looks anything up. Tinted pictures are made from a cached untinted one, so a
 * second colour costs no second read.
 */
#include "engine/ui/items/picture_cache.h"

#include <QBuffer>
#include <QCache>
#include <QFont>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <future>
#include <map>
#include <span>

#include "base/table.h"
#include "engine/scene/pictures.h"

namespace ui {

namespace {

constexpr QLatin1String kGlyphPrefix("Glyphs/");
constexpr QLatin1String kBytesPrefix("base64:");
// QCache counts in whatever unit Keep passes as the cost, here bytes, which makes this 24 MiB.
constexpr qsizetype kCacheBytes = 24 << 20;
constexpr int kPixelsWorthAThread = 300 * 300;
constexpr size_t kMostThreads = 6;

const QHash<QString, char32_t>& GlyphCodes()
{
    static const auto codes = [] {
        QHash<QString, char32_t> byName;
        for (const base::TableRow& row : base::LoadTable("data/ui/glyphs.csv")) {
            byName.insert(QString::fromStdString(row.Text("name")),
                          QString::fromStdString(row.Text("code")).toUInt(nullptr, 16));
        }
        return byName;
    }();
    return codes;
}

QImage DrawGlyph(const QString& name, int side)
{
    const char32_t code = GlyphCodes().value(name);
    if (code == 0) return {};
    QFont font("Material Design Icons");
    font.setPixelSize(side);
    QPainterPath outline;
    // The font's square has an eighth of its height below the baseline.
    outline.addText(0, side * 0.875, font, QString::fromUcs4(&code, 1));

    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, Qt::white);
    return image;
}

QImage ReadScaled(QImageReader& reader, QSize size, Qt::AspectRatioMode mode)
{
    // When expanding, a 200x100 picture wanted at 100x100 stays 200x100 here, and Trimmed crops
    // it.
    const QSize scaled = reader.size().scaled(size, mode);
    if (scaled.isEmpty()) return {};
    // An SVG is rendered straight at its final size and so stays sharp, while other formats are
    // read as they are and resampled below.
    if (reader.format() == "svg") reader.setScaledSize(scaled);
    // Tinted relies on this format: it reads a row as 32-bit pixels whose colours are already
    // multiplied by alpha.
    const QImage image = reader.read().convertedTo(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    return image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Load(const QString& path, QSize size, Qt::AspectRatioMode mode)
{
    if (path.startsWith(kBytesPrefix)) {
        QByteArray bytes = QByteArray::fromBase64(path.mid(kBytesPrefix.size()).toLatin1());
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        return ReadScaled(reader, size, mode);
    }
    // A glyph drawn for the game (icons/Glyphs/NAME.svg) takes the place of the font's.
    const auto file = engine::FindPicture(path.toStdString());
    if (!file && path.startsWith(kGlyphPrefix)) {
        return DrawGlyph(path.mid(kGlyphPrefix.size()), std::min(size.width(), size.height()));
    }
    if (!file) return {};
    QImageReader reader(QString::fromStdString(*file));
    return ReadScaled(reader, size, mode);
}

QImage Trimmed(const QImage& whole, const PictureStyle& style)
{
    // The crop is centred: 100x100 out of 200x100 keeps columns 50 to 149. A picture smaller than
    // the style's size is left whole.
    QRect kept(QPoint(), whole.size().boundedTo(style.size));
    kept.moveCenter(whole.rect().center());
    QImage image = kept == whole.rect() ? whole : whole.copy(kept & whole.rect());
    if (style.cut == 0 || image.isNull()) return image;

    const QPoint end(image.width(), image.height());
    const QPoint across(style.cut, 0);
    const QPoint down(0, style.cut);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // DestinationOut takes away alpha where the opaque brush paints, so the two triangles become
    // transparent, with smooth diagonals.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({QPoint(), across, down}));
    painter.drawPolygon(QPolygon({end, end - across, end - down}));
    return image;
}

QImage Tinted(QImage image, QRgb tint)
{
    // Both factors are premultiplied, so the product is too. A white tint of alpha 128 turns an
    // opaque white pixel into 128 in all four channels.
    const QRgb factor = qPremultiply(tint);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb& pixel : std::span(row, std::size_t(image.width()))) {
            pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                          qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
        }
    }
    return image;
}

// A new field of PictureStyle that alters the pixels must be added here, or differing pictures
// would share one entry.
QString KeyOf(const QString& path, const PictureStyle& style)
{
    return QString::asprintf("%dx%d %d %d %x ", style.size.width(), style.size.height(), style.fit,
                             style.cut, style.tint) +
           path;
}

QImage Untinted(const QString& path, const PictureStyle& style)
{
    return Trimmed(Load(path, style.size, style.fit), style);
}

// Neither container has a lock. The worker threads run Untinted, which leaves both alone and hands
// its image back through the future.
QCache<QString, QImage> cache(kCacheBytes);
std::map<QString, std::future<QImage>> underWay;

QImage Keep(const QString& key, const QImage& image)
{
    // A null image is kept as well, at the cost of its key, so a failed load is not repeated while
    // the entry lasts. QCache may delete the new entry at once if it is too large, hence the
    // return of `image` and not of the cached object.
    cache.insert(key, new QImage(image), image.sizeInBytes() + key.size());
    return image;
}

}  // namespace

void AwaitPreparedPictures()
{
    for (auto& [key, image] : std::exchange(underWay, {}))
        Keep(key, image.get());
}

void PreparePicture(const QString& path, const PictureStyle& style)
{
    if (style.size.width() * style.size.height() < kPixelsWorthAThread) return;
    // The tint is left out, so one prepared picture serves requests in any colour.
    const PictureStyle plain{style.size, style.fit, style.cut};
    const QString key = KeyOf(path, plain);
    // Asking for a picture also saves it from being pushed out by those that are under way.
    if (cache.object(KeyOf(path, style)) || cache.object(key) || underWay.contains(key)) return;
    // With six under way, this waits for all of them before a seventh starts.
    if (underWay.size() == kMostThreads) AwaitPreparedPictures();
    underWay[key] = std::async(std::launch::async, Untinted, path, plain);
}

QImage CachedPicture(const QString& path, const PictureStyle& style)
{
    AwaitPreparedPictures();
    const QString key = KeyOf(path, style);
    if (const QImage* known = cache.object(key)) return *known;
    if (style.tint == PictureStyle::kUntinted) return Keep(key, Untinted(path, style));
    // The inner call has the default tint and thus goes no deeper than one level.
    return Keep(key, Tinted(CachedPicture(path, {style.size, style.fit, style.cut}), style.tint));
}

bool PictureExists(const QString& path)
{
    if (path.startsWith(kBytesPrefix)) return true;
    if (path.startsWith(kGlyphPrefix)) return GlyphCodes().contains(path.mid(kGlyphPrefix.size()));
    static QSet<QString> found;
    // Hits alone are remembered; a path that was not found is looked up again the next time.
    if (!found.contains(path) && engine::FindPicture(path.toStdString())) found.insert(path);
    return found.contains(path);
}

}  // namespace ui
