/*
 * Shows a picture as a scene graph image node, partly revealed by `fill`. Changes ask for a
 * polish, a repaint or both: updatePolish starts large pictures early, and updatePaintNode later
 * fetches the finished image and places it. Both take their style from StyleToDraw, so that what
 * was prepared is what gets asked for.
 */
#include "engine/ui/items/picture_item.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>

#include "base/log.h"

namespace ui {
namespace {

/// A glow has no detail to lose, and is shown in many colours at up to the window's size.
constexpr QLatin1String kGlow("Effects/Glow");
constexpr qreal kMostGlowPixels = 256;

}  // namespace

void PictureItem::SetPicture(const QString& path)
{
    if (picture == path) return;
    picture = path;
    if (!path.isEmpty() && !PictureExists(path)) {
        base::log::Error("missing picture: {}", path.toStdString());
    }
    Q_EMIT pictureChanged();
    polish();
    update();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    DrawnItem::itemChange(change, data);
    // While hidden, both update steps return early, so the work they skipped is asked for again
    // here.
    if (change == ItemVisibleHasChanged && data.boolValue) {
        polish();
        update();
    }
    if (change != ItemSceneChange || !data.window) return;
    // A new window size can change the pixels per unit while the item's own size stays the same,
    // which geometryChange would not notice.
    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged}) {
        connect(data.window, resized, this, &QQuickItem::update, Qt::UniqueConnection);
    }
}

qreal PictureItem::ImagePixelsPerUnit() const
{
    if (picture != kGlow) return PixelsPerUnit();
    // A glow 1024 units wide at 2 pixels per unit gets 256 / 1024 = 0.25 instead, a picture 256
    // pixels wide. The 1.0 keeps an empty item from dividing by zero.
    return std::min(PixelsPerUnit(), kMostGlowPixels / std::max({1.0, width(), height()}));
}

std::optional<PictureStyle> PictureItem::StyleToDraw() const
{
    // Indexed by Fit, so the order must follow that enum.
    static constexpr Qt::AspectRatioMode kModes[] = {
        Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};
    const QSize pixels = (size() * ImagePixelsPerUnit()).toSize();
    if (picture.isEmpty() || pixels.isEmpty() || !(fill > 0)) return std::nullopt;
    return PictureStyle{pixels, kModes[fit], qRound(cut * ImagePixelsPerUnit()), color.rgba()};
}

void PictureItem::updatePolish()
{
    const bool windowless = QQuickWindow::graphicsApi() == QSGRendererInterface::Software;
    if (windowless || !isVisible()) return;
    if (const auto style = StyleToDraw()) PreparePicture(picture, *style);
}

QSGNode* PictureItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (!isVisible()) return node;
    const auto style = StyleToDraw();
    const QImage image = style ? CachedPicture(picture, *style) : QImage();
    if (image.isNull()) {
        delete node;
        return nullptr;
    }

    auto* imageNode = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
    // The cache key changes with the image, so a mere change of `fill` moves the rectangles below
    // without a new upload.
    if (!node || uploadedImageKey != image.cacheKey()) {
        uploadedImageKey = image.cacheKey();
        // The node deletes its old texture when it is given the next one.
        imageNode->setOwnsTexture(true);
        imageNode->setTexture(
            window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        imageNode->setFiltering(QSGTexture::Linear);
    }

    QRectF whole(QPointF(), fit == Contain ? QSizeF(image.size()) / ImagePixelsPerUnit() : size());
    whole.moveCenter(boundingRect().center());
    QRectF drawn = whole;
    // At a fill of 0.25, a picture 100 wide loses 75 from its right edge, or, filling upward,
    // three quarters of its height from the top.
    const qreal empty = 1 - std::min(fill, 1.0);
    drawn.adjust(0, fillsUpward ? drawn.height() * empty : 0,
                 fillsUpward ? 0 : -drawn.width() * empty, 0);

    const QTransform toImage =
        QTransform::fromScale(image.width() / whole.width(), image.height() / whole.height());
    imageNode->setRect(drawn);
    // The source is cut to the same share as the target, so the picture is uncovered rather than
    // squeezed.
    imageNode->setSourceRect(toImage.mapRect(drawn.translated(-whole.topLeft())));
    imageNode->setTextureCoordinatesTransform(mirror ? QSGImageNode::MirrorHorizontally
                                                     : QSGImageNode::NoTransform);
    return imageNode;
}

}  // namespace ui
