/*
 * Packs painted pictures and lettering into one square image and returns where each landed in
 * texture coordinates. Get, Words and Column each give Painted a key, a size and a painting
 * function; it returns the known tile for that key, or reserves a place, paints a separate picture
 * and copies that in. Places are not given back, so the image only fills up, and Reserve throws
 * once no gap fits.
 */
#include "forge/art/scenery/atlas.h"

#include <functional>
#include <map>
#include <stdexcept>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "forge/art/scenery/pictures.h"

namespace forge {
namespace {

constexpr int kAtlasPixels = 2048;
constexpr int kCellPixels = 64;
/// Left unused around a tile, so that filtering does not pick up its neighbours.
constexpr int kMarginPixels = 4;

QPainterPath Outline(const QString& text, bool italic)
{
    QFont font("Play");
    font.setPixelSize(100);
    font.setBold(true);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // The shear is negative because y points down: the tops of the letters lean to the right.
    return italic ? QTransform().shear(-0.2, 0).map(path) : path;
}

/// Fills the path as large as fits the box, stretching it by a third at most.
void FillFitted(QPainter& painter, const QPainterPath& path, const QRectF& box)
{
    const QRectF bounds = path.boundingRect();
    const qreal wide = box.width() / bounds.width();
    const qreal high = box.height() / bounds.height();
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    // If the box would allow a scale of 2 across but only 1 upward, the result is 1.3 by 1.
    fit.scale(std::min(wide, high * 1.3), std::min(high, wide * 1.3));
    fit.translate(-bounds.center().x(), -bounds.center().y());
    painter.fillPath(fit.map(path), Qt::white);
}

}  // namespace

struct Atlas::Sheet {
    QImage image{kAtlasPixels, kAtlasPixels, QImage::Format_RGBA8888_Premultiplied};
    QRegion used;
    std::map<std::string, Tile> tiles;

    QRect Reserve(QSize size)
    {
        // Takes the first free place on the grid of cells, row by row from the top left, so small
        // tiles can fill gaps beside large ones.
        for (int y = 0; y + size.height() <= kAtlasPixels; y += kCellPixels) {
            for (int x = 0; x + size.width() <= kAtlasPixels; x += kCellPixels) {
                const QRect place({x, y}, size);
                if (used.intersects(place)) continue;
                used += place;
                return place;
            }
        }
        throw std::length_error("the scenery atlas is full");
    }

    Tile Painted(const std::string& key, QSize size, const std::function<void(QPainter&)>& paint)
    {
        if (const auto known = tiles.find(key); known != tiles.end()) return known->second;
        const QRect place = Reserve(size);
        // A tile of 64 pixels keeps 56 for its picture.
        const QRectF inner = place.marginsRemoved(QMargins() + kMarginPixels);
        QImage picture(inner.size().toSize(), image.format());
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            paint(painter);
        }
        QPainter painter(&image);
        // Source mode replaces pixels instead of blending them, so no trace of the first copy
        // shows through the second.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // This copy is stretched over the whole place, which gives the margin colours like those
        // at the tile's edge. The one at true size must come after it.
        painter.drawImage(place, picture);
        painter.drawImage(inner.topLeft(), picture);
        const auto uv = [](QPointF pixel) {
            // Image rows count downward and texture coordinates upward. A 64-pixel tile in the top
            // left corner has its low end at pixel (4, 60), which is about (0.002, 0.971).
            return glm::vec2(pixel.x() / kAtlasPixels, 1 - pixel.y() / kAtlasPixels);
        };
        return tiles[key] = {uv(inner.bottomLeft()), uv(inner.topRight())};
    }
};

Atlas::Atlas() : sheet(std::make_unique<Sheet>())
{
    sheet->image.fill(Qt::transparent);
    // This must be the first reservation: the default Tile points about 31 pixels in from the top
    // left corner, inside this white cell.
    QPainter(&sheet->image).fillRect(sheet->Reserve({kCellPixels, kCellPixels}), Qt::white);
}

// Defined here because unique_ptr needs the complete Sheet to delete it.
Atlas::~Atlas() = default;

Tile Atlas::Get(Picture picture)
{
    const PictureRecipe& recipe = RecipeOf(picture);
    return sheet->Painted(
        "#" + std::to_string(int(picture)), recipe.pixels, [&](QPainter& painter) {
            // Lets recipes paint in a space of 100 by 100 units, whatever the tile's size.
            painter.scale(painter.device()->width() / 100., painter.device()->height() / 100.);
            recipe.paint(painter);
        });
}

Tile Atlas::Words(std::string_view text, bool large)
{
    const QSize size = QSize(256, 64) * (large ? 2 : 1);
    // The first character of the key keeps the same text in another size, or in a column, from
    // sharing this tile.
    return sheet->Painted((large ? "+" : "-") + std::string(text), size, [&](QPainter& painter) {
        FillFitted(painter, Outline(QString::fromUtf8(text), true),
                   painter.window().marginsRemoved({8, 8, 8, 8}));
    });
}

Tile Atlas::Column(std::string_view text)
{
    return sheet->Painted("|" + std::string(text), {64, 256}, [&](QPainter& painter) {
        // Four letters in the 248 pixels within the margins give a step of 59, with boxes 50 high
        // that start at 10, 69, 128 and 187.
        const qreal step = (painter.window().height() - 12.) / qreal(text.size());
        for (size_t i = 0; i < text.size(); ++i)
            FillFitted(painter, Outline(QChar(text[i]), false),
                       {9, 10 + step * qreal(i), 38, step - 9});
    });
}

// Reads a single pixel without filtering; uv must lie within 0 to 1 to stay inside the image.
float Atlas::Opacity(glm::vec2 uv) const
{
    const int x = int(uv.x * (kAtlasPixels - 1));
    const int y = int((1 - uv.y) * (kAtlasPixels - 1));
    return float(sheet->image.constScanLine(y)[x * 4 + 3]) / 255;
}

const QImage& Atlas::Image() const
{
    return sheet->image;
}

}  // namespace forge
