#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuick3DTextureData>

namespace forge::car_art {
namespace {

constexpr QSize kPlateSize(256, 64);
constexpr int kBorder = 3;
constexpr qreal kMargin = 12;
constexpr int kLargestLetters = 50;  ///< px.

}  // namespace

/// The face of a number plate, painted once for each number that it shows. A texture that the
/// scene graph draws, from a Text, costs a software renderer a flush on every frame that shows it.
class PlateFace : public QQuick3DTextureData {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

public:
    PlateFace() { Paint(); }

    const QString& Text() const { return text; }

    void SetText(const QString& next)
    {
        if (next == text) return;
        text = next;
        Paint();
        Q_EMIT textChanged();
    }

Q_SIGNALS:
    void textChanged();

private:
    /// Dark letters on a light plate with a dark rim, as large as fits.
    void Paint()
    {
        QImage image(kPlateSize, QImage::Format_RGBA8888);
        image.fill(QColor(0xF4, 0xF4, 0xEE));
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const QColor ink(0x14, 0x16, 0x1B);
        painter.setPen(QPen(ink, kBorder));
        const qreal half = kBorder / 2.;
        painter.drawRect(
            QRectF(half, half, kPlateSize.width() - kBorder, kPlateSize.height() - kBorder));

        QFont font("Play");
        font.setBold(true);
        font.setPixelSize(kLargestLetters);
        const QRectF room(kMargin, 0, kPlateSize.width() - 2 * kMargin, kPlateSize.height());
        const qreal width = QFontMetricsF(font).horizontalAdvance(text);
        if (width > room.width()) {
            font.setPixelSize(std::max(1, int(std::floor(kLargestLetters * room.width() / width))));
        }
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(room, Qt::AlignCenter, text);
        painter.end();

        // A texture's rows run from the bottom up.
        const QImage rows = image.mirrored();
        setSize(kPlateSize);
        setFormat(QQuick3DTextureData::RGBA8);
        setTextureData(QByteArray(reinterpret_cast<const char*>(rows.constBits()),
                                  qsizetype(rows.sizeInBytes())));
    }

    QString text;
};

static void RegisterPlateFace()
{
    qmlRegisterType<PlateFace>("Holeshot", 1, 0, "PlateFace");
}
Q_COREAPP_STARTUP_FUNCTION(RegisterPlateFace)

}  // namespace forge::car_art

#include "plate_face.moc"
