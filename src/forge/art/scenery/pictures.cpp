/*
 * Paints the pictures of the scenery atlas with QPainter, in units of a 100 by 100 square whatever
 * the pixel size. Small helpers fill, stroke and shade; the painters built on them are tied to a
 * Picture and a size in kRecipes, which RecipeOf searches. Many pictures are white or grey,
 * leaving the colour to the surface that uses them. Random details come from Dice with fixed
 * seeds, so a changed order of draws changes the picture. Later strokes cover earlier ones, which
 * makes the order within a painter matter.
 */
#include "forge/art/scenery/pictures.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "forge/art/scenery/dice.h"

namespace forge {
namespace {

// The whole picture in painter units; every coordinate below is a percentage of the width or
// height.
constexpr QRectF kAll{0, 0, 100, 100};

QColor Grey(float level, float opacity = 1)
{
    return QColor::fromRgbF(level, level, level, opacity);
}

void Fill(QPainter& p, qreal x, qreal y, qreal width, qreal height, const QBrush& brush)
{
    p.fillRect(QRectF(x, y, width, height), brush);
}

// `width` and `height` are radii, as drawEllipse takes them: 46 gives a disc 92 across. Only the
// brush is set, so the painter's current pen would outline the ellipse.
void Blob(QPainter& p, QPointF centre, qreal width, qreal height, const QBrush& brush)
{
    p.setBrush(brush);
    p.drawEllipse(centre, width, height);
}

// strokePath takes its own pen and leaves the painter's pen and brush as they were.
void Stroke(QPainter& p, const QPolygonF& points, const QColor& color, qreal width)
{
    QPainterPath path;
    path.addPolygon(points);
    p.strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap));
}

void Shape(QPainter& p, const QPolygonF& points, const QBrush& brush)
{
    p.setBrush(brush);
    p.drawPolygon(points);
}

// The points are picture coordinates and not relative to the shape being filled, so shapes that
// share a brush show parts of one continuous gradient.
QBrush Fade(QPointF from, QPointF to, const QGradientStops& stops)
{
    QLinearGradient gradient(from, to);
    gradient.setStops(stops);
    return gradient;
}

/// Dirt over whatever is there; `scale` is the number of stains across and down.
void Weather(QPainter& p, glm::vec2 scale, float strength)
{
    // Made at the device's own resolution, so that drawing it over kAll maps one dirt pixel to one
    // picture pixel. Its memory starts uninitialised, which is fine only because the loops write
    // every pixel.
    QImage dirt(p.device()->width(), p.device()->height(), QImage::Format_ARGB32);
    const glm::vec2 step = scale / glm::vec2(dirt.width(), dirt.height());
    for (int y = 0; y < dirt.height(); ++y)
        for (int x = 0; x < dirt.width(); ++x) {
            const float stain = FractalNoise(glm::vec2(x, y) * step, 5, int(scale.x));
            // Squaring keeps faint noise nearly clear and leaves the peaks as stains: at strength
            // 0.42 a stain of 0.5 gets alpha 26, a full one 107. The product must not exceed 1, or
            // the alpha overflows its byte.
            dirt.setPixel(x, y, qRgba(12, 8, 4, int(255 * strength * stain * stain)));
        }
    p.drawImage(kAll, dirt);
}

void Halo(QPainter& p)
{
    QRadialGradient glow(50, 50, 50);
    // A step of 1/16 is exact in binary, so the last stop falls on 1 with no opacity. The gradient
    // extends that stop outwards, which keeps the corners clear.
    for (float radius = 0; radius <= 1; radius += 0.0625f)
        glow.setColorAt(radius, Grey(1, std::pow(1 - radius, 2.2f)));
    p.fillRect(kAll, glow);
}

void Rubber(QPainter& p)
{
    for (int x = 0; x < 100; ++x) {
        // Fades both edges over 28 columns, reaching half strength at x = 14, so neighbouring tyre
        // marks have no hard border.
        const float edge = std::min(1.f, float(std::min(x, 99 - x)) / 28);
        // Dividing x by 4 gives four columns in a row the same noise, which makes streaks. The
        // width of 1.2 overlaps the next column to avoid gaps.
        Fill(p, x, 0, 1.2, 100, Grey(1, edge * (0.45f + 0.5f * CellNoise(x / 4, 1))));
    }
}

void Shaft(QPainter& p)
{
    // The 23 triangles share their tip and overlap most along the middle. There their 0.1
    // opacities add up to about 1 - 0.9^23 = 0.91 near the top, while the outer edges stay faint.
    for (int width = 4; width < 50; width += 2)
        Shape(p, QList<QPointF>{{50, 0}, {50. + width, 100}, {50. - width, 100}},
              Fade({0, 0}, {0, 100}, {{0, Grey(1, 0.1f)}, {0.4, Grey(1, 0.04f)}, {1, Grey(1, 0)}}));
}

void Checker(QPainter& p)
{
    // Adding the row number shifts the pattern by one cell per row: cell 3 is light, and so is
    // cell 4 right below cell 0, which is dark.
    for (int cell = 0; cell < 16; ++cell)
        Fill(p, cell % 4 * 25, cell / 4 * 25, 25, 25, Grey((cell + cell / 4) % 2 ? 1 : 0.08f));
}

void Hazard(QPainter& p)
{
    p.fillRect(kAll, QColor(0xF5C518));
    // Stripes lean 50 to the right, so they must start left of the picture to fill its upper left
    // corner. A period of 50 fits twice into the width and lets the picture repeat sideways.
    for (qreal x = -100; x < 100; x += 50)
        Shape(p, QList<QPointF>{{x, 100}, {x + 25, 100}, {x + 75, 0}, {x + 50, 0}}, Grey(0.08f));
}

void Cracks(QPainter& p)
{
    Dice dice(3);
    for (int crack = 0; crack < 5; ++crack) {
        QPolygonF points{{50. + dice.Around(20), 50. + dice.Around(20)}};
        // A heading fixed for the whole crack gives it a direction, and the jitter added at each
        // step makes it jagged.
        const QPointF heading{dice.Around(2), dice.Around(2)};
        for (int step = 0; step < 12; ++step)
            points << points.last() + heading + QPointF{dice.Around(2.5f), dice.Around(2.5f)};
        Stroke(p, points, Qt::white, 0.9);
    }
}

void Truss(QPainter& p)
{
    // The brace starts and ends at the same height, so it continues unbroken when the picture
    // repeats along a beam.
    Stroke(p, QList<QPointF>{{0, 94}, {50, 6}, {100, 94}}, Grey(0.85f), 7);
    for (const qreal y : {2, 86})
        Fill(p, 0, y, 100, 12, Qt::white);
}

void Fence(QPainter& p)
{
    // Starts a full width to the left because the wires run 96 sideways on their way down; from 0
    // the lower left would lack one set of diagonals.
    for (qreal x = -100; x < 100; x += 7) {
        Stroke(p, QList<QPointF>{{x, 4}, {x + 96, 100}}, Grey(1, 0.7f), 0.6);
        Stroke(p, QList<QPointF>{{x + 96, 4}, {x, 100}}, Grey(1, 0.7f), 0.6);
    }
    Fill(p, 0, 3, 100, 2, Qt::white);
    Fill(p, 48, 2, 3, 98, Qt::white);
}

void Concrete(QPainter& p)
{
    // Weather only darkens, so the base has to be white. The joints and holes come afterwards to
    // stay crisp over the dirt.
    p.fillRect(kAll, Qt::white);
    Weather(p, {4, 3}, 0.42f);
    Fill(p, 0, 0, 1, 100, Grey(0, 0.45f));
    Fill(p, 0, 99, 100, 1, Grey(0, 0.35f));
    for (int hole = 0; hole < 4; ++hole)
        Blob(p, {15. + hole % 2 * 70, 20. + hole / 2 * 60}, 1, 1, Grey(0, 0.3f));
}

void Ribs(QPainter& p, int count)
{
    const qreal width = 100. / count;
    // The 0.2 overlap on both sides hides hairline gaps where rib edges fall between pixels.
    for (int rib = 0; rib < count; ++rib)
        Fill(p, rib * width - 0.2, 0, width + 0.4, 100,
             Fade({rib * width, 0}, {(rib + 1) * width, 0},
                  {{0, Grey(0.9f)}, {0.4, Grey(1)}, {0.6, Grey(0.66f)}, {1, Grey(0.86f)}}));
    Weather(p, {6, 2}, 0.35f);
}

// `postWidth` is a share of the picture, so it depends on the wall's length: 1.4 % of a 12.2 m
// side and 6 % of a 2.44 m door are both about 0.15 to 0.17 m. Call it last, since it covers the
// ends of the ribs and bars.
void ContainerFrame(QPainter& p, qreal postWidth)
{
    for (const qreal y : {0, 94})
        Fill(p, 0, y, 100, 6, Grey(y == 0 ? 0.8f : 0.35f));
    for (const qreal x : {0., 100 - postWidth})
        Fill(p, x, 0, postWidth, 100, Grey(0.55f));
}

void ContainerDoor(QPainter& p)
{
    p.fillRect(kAll, Grey(0.86f));
    for (qreal y = 14; y < 90; y += 17)
        Fill(p, 0, y, 100, 4, Grey(0.68f));
    for (const qreal x : {20, 38, 60, 78})
        Fill(p, x, 0, 2.5, 100, Qt::white);
    Fill(p, 49, 0, 2, 100, Grey(0.25f));
    Weather(p, {3, 2}, 0.4f);
    ContainerFrame(p, 6);
}

void Brick(QPainter& p)
{
    Dice dice(5);
    p.fillRect(kAll, Grey(0.5f));
    // Sixteen rows of 6.25 fill the height. Odd rows begin half a brick to the left, so their
    // outer bricks are cut by the edges. The grey base shows through as mortar about 0.85 wide.
    for (int row = 0; row < 16; ++row)
        for (qreal x = row % 2 ? -50. / 6 : 0; x < 100; x += 100. / 6)
            Fill(p, x + 0.4, row * 6.25 + 0.4, 15.8, 5.4, Grey(dice.Between(0.72f, 1)));
    Weather(p, {3, 3}, 0.35f);
}

void Rock(QPainter& p)
{
    p.fillRect(kAll, Qt::white);
    // Many stains across and few down give upright streaks; the second pass swaps this and adds
    // level bands.
    Weather(p, {14, 2}, 0.5f);
    Weather(p, {2, 16}, 0.4f);
}

struct Facade {
    int columns;
    int floors;
    QSizeF pane;  ///< As a share of a bay.
    float litShare;
    int run;  ///< Neighbouring panes that share a room.
    QRgb light;
};

void NightFacade(QPainter& p, const Facade& facade)
{
    // Seeding with the column count gives facades of different widths different shades of glass.
    Dice dice(facade.columns);
    p.fillRect(kAll, QColor(0x1A1930));
    const QSizeF bay(100. / facade.columns, 100. / facade.floors);
    for (int floor = 0; floor < facade.floors; ++floor) {
        Fill(p, 0, floor * bay.height(), 100, 0.7, QColor(0x2A2848));
        for (int column = 0; column < facade.columns; ++column) {
            // Integer division makes a run of panes share one value: with a run of 3, columns 0 to
            // 2 are lit or dark together. Adding the floor count makes buildings of different
            // heights read different noise.
            const bool lit =
                CellNoise(column / facade.run, floor + facade.floors) < facade.litShare;
            // In Qt a factor of 100 leaves a colour unchanged. Lit panes are therefore only
            // dimmed, while dark ones start at lighter(70), which darkens them, and go up to a
            // brighter blue.
            const QColor glass = lit ? QColor(facade.light).darker(100 + dice.Below(130))
                                     : QColor(0x141E3A).lighter(70 + dice.Below(110));
            // Centres the pane in its bay and sets its sill at 0.9 of the floor; a pane height of
            // 0.55 then starts at 0.35.
            const QRectF pane((column + (1 - facade.pane.width()) / 2) * bay.width(),
                              (floor + 0.9 - facade.pane.height()) * bay.height(),
                              facade.pane.width() * bay.width(),
                              facade.pane.height() * bay.height());
            p.fillRect(pane, Fade(pane.topLeft(), pane.bottomLeft(),
                                  {{0, glass}, {1, glass.darker(150)}}));
        }
    }
}

void Shops(QPainter& p)
{
    Dice dice(8);
    p.fillRect(kAll, Grey(0.07f));
    for (qreal x = 2; x < 100; x += 25) {
        const float light = dice.Between(0.6f, 1);
        Fill(p, x, 26, 21, 64, Fade({0, 26}, {0, 90}, {{0, Grey(light)}, {1, Grey(light * 0.4f)}}));
        // Goods stand on three shelves at 56, 73 and 90: the height is subtracted so that they
        // grow upwards from the shelf.
        for (int ware = 0; ware < 14; ++ware) {
            const qreal height = dice.Between(5, 13);
            Fill(p, x + dice.Between(0, 19), 56 + ware % 3 * 17 - height, 2, height,
                 Grey(0, dice.Between(0.2f, 0.7f)));
        }
        Fill(p, x + 10, 26, 0.8, 64, Grey(0.07f));
        Fill(p, x, 38, 21, 2, Grey(0.07f));
    }
}

void Glazing(QPainter& p)
{
    p.fillRect(kAll, Fade({0, 0}, {0, 100}, {{0, QColor(0x9CC8EC)}, {1, QColor(0x274C74)}}));
    // Bars sit at the left edge of their cell and none closes the right side, so repeated pictures
    // don't show a double bar at the seam.
    for (qreal at = 0; at < 100; at += 25)
        Fill(p, at, 0, 2.5, 100, Grey(0.85f));
    for (qreal at = 0; at < 100; at += 50)
        Fill(p, 0, at, 100, 2.5, Grey(0.85f));
}

void Drawers(QPainter& p)
{
    p.fillRect(kAll, Grey(0.25f));
    // The step adds the old height before the height grows, giving drawers at 4, 15, 28, 43, 60
    // and 79. The last is 19 high and ends at 98.
    for (qreal y = 4, height = 9; y < 85; y += height + 2, height += 2) {
        Fill(p, 4, y, 92, height, Fade({0, y}, {0, y + height}, {{0, Grey(1)}, {1, Grey(0.75f)}}));
        Fill(p, 14, y + 2, 72, 2, Grey(0.2f));
    }
}

void ToolWall(QPainter& p)
{
    Dice dice(2);
    p.fillRect(kAll, QColor(0x2A303A));
    for (int hole = 0; hole < 512; ++hole)
        Fill(p, 1.5 + hole % 32 * 3.1, 3 + hole / 32 * 6.2, 0.5, 1, Grey(0.05f));
    for (int tool = 0; tool < 14; ++tool) {
        const qreal x = 7 + tool * 6.6;
        Fill(p, x - 0.6, 14, 1.2, 12 + tool * 1.4, Grey(0.85f));
        // The picture is twice as wide as high in pixels, so a vertical radius double the
        // horizontal one looks round. The smaller blob in the wall's colour then opens the ring.
        Blob(p, {x, 13}, 1.9, 3.8, Grey(0.85f));
        Blob(p, {x, 11}, 0.9, 2.6, QColor(0x2A303A));
        Fill(p, x - 0.4, 66, 0.8, dice.Between(16, 27), Grey(0.8f));
        Fill(p, x - 1.1, 58, 2.2, 13, QColor(tool % 5 < 3 ? 0xFF4A1C : 0xF5C518));
    }
}

/// A monitor that shows a power and a torque curve.
void Screen(QPainter& p)
{
    p.fillRect(kAll, QColor(0x08121E));
    for (qreal at = 10; at < 95; at += 10) {
        Fill(p, at, 8, 0.4, 84, QColor(0x1C3C58));
        Fill(p, 6, at, 88, 0.6, QColor(0x1C3C58));
    }
    QPolygonF power, torque;
    for (qreal t = 0; t <= 1; t += 0.05) {
        // The sine's argument ends at 1.9, just past its peak, so power levels off near the right
        // edge. Torque peaks earlier, at about t = 0.58.
        power << QPointF(8 + 84 * t, 88 - 74 * std::sin(t * t * 0.9 + t));
        torque << QPointF(8 + 84 * t, 72 - 38 * std::sin(t * 2.7));
    }
    Stroke(p, power, QColor(0xFF4A1C), 2);
    Stroke(p, torque, QColor(0x30D8FF), 2);
}

/// A striped sun setting behind a road.
void Poster(QPainter& p)
{
    const QBrush dusk = Fade({0, 0}, {0, 66}, {{0, QColor(0x1A1050)}, {1, QColor(0xE8308A)}});
    p.fillRect(kAll, dusk);
    Blob(p, {50, 46}, 18, 36,
         Fade({0, 10}, {0, 66}, {{0, QColor(0xFFE860)}, {1, QColor(0xFF4A1C)}}));
    // Reusing the dusk brush makes these bars match the sky behind the sun, as if cut out of it.
    // They thicken downwards from 0.9 to 3.2.
    for (qreal y = 40; y < 66; y += 7)
        Fill(p, 0, y, 100, (y - 32) / 9, dusk);
    // The sun reaches down to 82, so the ground must be painted after it to cut it off at the
    // horizon.
    Fill(p, 0, 66, 100, 34, QColor(0x120A30));
    for (qreal x = -10; x <= 10; ++x)
        Stroke(p, QList<QPointF>{{50 + x * 5, 66}, {50 + x * 17, 100}}, QColor(0x30D8FF), 0.5);
    for (const qreal y : {66, 70, 77, 88})
        Fill(p, 0, y, 100, 0.9, QColor(0x30D8FF));
}

void Palm(QPainter& p)
{
    Dice dice(4);
    for (qreal angle = -2.2; angle < 2.3; angle += 0.34) {
        const QColor green = QColor(0x5C9440).darker(100 + dice.Below(90));
        for (qreal t = 0.05; t < 1; t += 0.04) {
            // The frond leaves the crown at `angle` and the 26 * t * t term bends its tip down.
            // Past about 90 degrees either way it already points downwards, so half the reach
            // keeps it from hanging too low.
            const QPointF rib(
                50 + 44 * t * std::sin(angle),
                48 - 56 * t * std::cos(angle) * (angle * angle > 2.5 ? 0.5 : 1) + 26 * t * t);
            // Leaflets are short at the trunk, longest near the middle of the frond and about 1.9
            // at the tip.
            const qreal leaf = 8 * std::sin(t * 2.6 + 0.3);
            Stroke(
                p,
                QList<QPointF>{rib + QPointF(-leaf / 2, leaf), rib, rib + QPointF(leaf / 2, leaf)},
                green, 1.2);
        }
    }
}

/// A mass of leaves, lit from above.
void Leaves(QPainter& p, const QRectF& crown, QRgb green, qreal leaf)
{
    // The seed comes from the colour, so crowns of different greens get different leaves.
    Dice dice{int(green)};
    for (int index = 0; index < 900; ++index) {
        const qreal angle = dice.Between(0, 6.283f);
        // The square root spreads leaves evenly over the disc instead of crowding the centre, and
        // the sine gives the outline seven lobes.
        const qreal reach = std::sqrt(dice.Between(0, 1)) * (0.86 + 0.12 * std::sin(angle * 7));
        const QPointF at(std::cos(angle) * reach, std::sin(angle) * reach);
        const qreal clump = SmoothNoise(glm::vec2(at.x(), at.y()) * 4.f + 9.f);
        // at.y() is -1 at the top, where the factor can drop below 100 and Qt brightens the
        // colour: at -0.9 with a clump of 0.2 it is 83 before the random part. At the bottom it is
        // at least 155 for a clump of 0.
        Blob(p, crown.center() + QPointF(at.x() * crown.width(), at.y() * crown.height()) / 2, leaf,
             leaf, QColor(green).darker(int(110 + 45 * at.y() + 70 * clump) + dice.Below(30)));
    }
}

void Crowd(QPainter& p)
{
    const QRgb shirts[] = {0xE8E8EC, 0x22242C, 0xD8401C, 0x2C5C9C, 0x384048, 0xE0B030, 0x22242C};
    const QRgb skins[] = {0xE0B090, 0xB07850, 0x70482C, 0xD09868};
    Dice dice(6);
    for (int person = 0; person < 34; ++person) {
        // The first 17 people are the back row: darker, 5 higher and painted first, so the front
        // row covers them.
        const int shade = person < 17 ? 170 : 110;
        const qreal x = 4 + person % 17 * 5.7 + dice.Around(1.8f);
        const qreal neck = dice.Between(27, 39) - (person < 17 ? 5 : 0);
        const QColor shirt = QColor(dice.Pick(shirts)).darker(shade);
        const QColor skin = QColor(dice.Pick(skins)).darker(shade);
        for (const qreal side : {-1, 1}) {
            // Starting at neck + 28 with a height of 72 - neck, the legs end at 100 for any neck
            // height, so nobody floats.
            Fill(p, x + side * 0.9 - 0.75, neck + 28, 1.5, 72 - neck, QColor(0x202838));
            const bool cheers = dice.Chance(0.25f);
            Fill(p, x + side * 2.3 - 0.45, cheers ? neck - 17 : neck + 5, 0.9, 24, skin);
            Fill(p, x + side * 2.1 - 0.6, neck + 2, 1.2, 10, shirt);
        }
        p.setBrush(shirt);
        p.drawRoundedRect(QRectF(x - 1.9, neck, 3.8, 31), 1, 4);
        // The hair goes first and sits 2 higher, so the face leaves only its upper rim visible.
        Blob(p, {x, neck - 6.5}, 1.2, 5, QColor(0x241810));
        Blob(p, {x, neck - 4.5}, 1.05, 4.6, skin);
    }
}

using P = QPainter;

// A Picture needs an entry here before RecipeOf can be asked for it; if one were listed twice, the
// first would win.
const PictureRecipe kRecipes[] = {
    {Picture::Halo, {128, 128}, Halo},
    {Picture::Line, {128, 64}, [](P& p) { Fill(p, 33.3, 0, 33.3, 100, Qt::white); }},
    {Picture::Rubber, {128, 64}, Rubber},
    {Picture::Shaft, {128, 128}, Shaft},
    {Picture::Disc,
     {128, 128},
     [](P& p) {
         Blob(p, {50, 50}, 46, 46, Qt::white);
     }},
    {Picture::Checker, {128, 128}, Checker},
    {Picture::Hazard, {128, 64}, Hazard},
    {Picture::Chevron,
     {128, 128},
     [](P& p) {
         Shape(p, QList<QPointF>{{8, 62}, {50, 10}, {92, 62}, {92, 90}, {50, 38}, {8, 90}},
               Qt::white);
     }},
    {Picture::Cracks, {256, 256}, Cracks},
    {Picture::Truss, {128, 128}, Truss},
    {Picture::Fence, {192, 192}, Fence},
    {Picture::Concrete, {192, 192}, Concrete},
    {Picture::Corrugated, {128, 128}, [](P& p) { Ribs(p, 8); }},
    {Picture::Brick, {256, 256}, Brick},
    {Picture::Rock, {256, 256}, Rock},
    {Picture::Offices,
     {256, 256},
     [](P& p) {
         NightFacade(p, {12, 8, {0.8, 0.55}, 0.45f, 3, 0xC8E8FF});
     }},
    {Picture::Flats,
     {256, 256},
     [](P& p) {
         NightFacade(p, {9, 8, {0.5, 0.55}, 0.42f, 1, 0xFFCC88});
     }},
    {Picture::Ribbons,
     {256, 256},
     [](P& p) {
         NightFacade(p, {16, 7, {0.94, 0.4}, 0.55f, 5, 0xFFE8C8});
     }},
    {Picture::Curtain,
     {256, 256},
     [](P& p) {
         NightFacade(p, {14, 9, {0.88, 0.8}, 0.3f, 2, 0x70B8FF});
     }},
    {Picture::Shops, {384, 128}, Shops},
    {Picture::Glazing, {128, 128}, Glazing},
    {Picture::ContainerSide,
     {384, 128},
     [](P& p) {
         Ribs(p, 30);
         ContainerFrame(p, 1.4);
     }},
    {Picture::ContainerDoor, {128, 128}, ContainerDoor},
    {Picture::Drawers, {128, 128}, Drawers},
    {Picture::ToolWall, {384, 192}, ToolWall},
    {Picture::Screen, {256, 128}, Screen},
    {Picture::Poster, {384, 192}, Poster},
    {Picture::Palm, {256, 256}, Palm},
    {Picture::Tree,
     {256, 256},
     [](P& p) {
         // The trunk begins at 60, inside the crown that reaches down to 84, and is painted first
         // so the leaves hide its top.
         Fill(p, 47.5, 60, 5, 40, QColor(0x40301E));
         Leaves(p, {8, 6, 84, 78}, 0x86B04C, 2.6);
     }},
    {Picture::Bush,
     {128, 128},
     [](P& p) {
         // The crown runs to 134, past the lower edge, so the bush is cut near its widest part and
         // meets the ground broadly.
         Leaves(p, {6, 14, 88, 120}, 0xB8B070, 1.8);
     }},
    {Picture::Crowd, {512, 128}, Crowd},
};

}  // namespace

// Searches the table in order and dereferences the result without a check, so `picture` must be
// listed. The reference points into a static table and stays valid.
const PictureRecipe& RecipeOf(Picture picture)
{
    return *std::ranges::find(kRecipes, picture, &PictureRecipe::picture);
}

}  // namespace forge
