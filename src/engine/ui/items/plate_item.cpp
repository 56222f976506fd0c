/*
 * Builds a panel's glow, body, border and edge stripe as one coloured mesh. Outline and
 * EdgeOutline give the corner points in design units, clockwise from the top left, and the helpers
 * turn these into filled shapes and strips. They depend on that winding, since it decides which
 * side of an edge is outward. Edges are smoothed in the mesh itself, by strips that fade out over
 * about one screen pixel.
 */
#include "engine/ui/items/plate_item.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/items/color_mesh.h"

namespace ui {

namespace {

// With y pointing down, a top edge running right, (1, 0), gives (0, -1), which is up. The lower
// bound on the length makes coinciding points yield a zero vector instead of a division by zero.
QPointF OutwardNormal(QPointF from, QPointF to)
{
    const QPointF along = to - from;
    return QPointF(along.y(), -along.x()) / std::max(1e-6, std::hypot(along.x(), along.y()));
}

/// Moves every side of a clockwise convex outline outwards.
QList<QPointF> Grown(const QList<QPointF>& outline, qreal distance)
{
    const qsizetype count = outline.size();
    QList<QPointF> grown(count);
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF before = OutwardNormal(outline[(i + count - 1) % count], outline[i]);
        const QPointF after = OutwardNormal(outline[i], outline[(i + 1) % count]);
        // Dividing by this moves each side by exactly `distance`. At a square corner the dot
        // product is 0 and the divisor 1; along a straight line they are 1 and 2. The floor of 0.1
        // limits the spike at very sharp corners.
        const qreal mitre = std::max(0.1, 1 + QPointF::dotProduct(before, after));
        grown[i] = outline[i] + (before + after) * distance / mitre;
    }
    return grown;
}

void AddSmoothShape(ColorMesh& mesh, const QList<QPointF>& outline, const ColorMesh::Shade& shade,
                    qreal feather)
{
    const QList<QPointF> inside = Grown(outline, -feather);
    mesh.AddConvex(inside, shade);
    mesh.AddStrip(inside, shade, Grown(outline, feather), ColorMesh::Faded(shade), true);
}

void AddBorder(ColorMesh& mesh, const QList<QPointF>& outline, const QColor& color, qreal width,
               qreal feather)
{
    const auto solid = ColorMesh::Solid(color);
    const auto clear = ColorMesh::Faded(solid);
    const QList<QPointF> outer = Grown(outline, -feather);
    // With width 1 and feather 0.25 the solid band runs from 0.25 to 0.75 inside the outline, and
    // the fades on both sides bring the visible width to 1. The minimum keeps a thin border's
    // inner line from passing its outer one.
    const QList<QPointF> inner = Grown(outline, std::min(-feather, feather - width));
    mesh.AddStrip(Grown(outline, feather), clear, outer, solid, true);
    mesh.AddStrip(outer, solid, inner, solid, true);
    mesh.AddStrip(inner, solid, Grown(inner, -2 * feather), clear, true);
}

/// As Grown, but around the corners in a curve; each corner becomes three points.
QList<QPointF> Rounded(const QList<QPointF>& outline, qreal distance)
{
    const qsizetype count = outline.size();
    QList<QPointF> rounded;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF before = OutwardNormal(outline[(i + count - 1) % count], outline[i]);
        const QPointF after = OutwardNormal(outline[i], outline[(i + 1) % count]);
        // The normal of the line between two unit normals points along their bisector: (0, -1) and
        // (1, 0) give the diagonal (1, -1), scaled to length 1.
        for (const QPointF& normal : {before, OutwardNormal(before, after), after}) {
            rounded.append(outline[i] + normal * distance);
        }
    }
    return rounded;
}

/// Two bands, so that the light falls off along a curve.
void AddGlow(ColorMesh& mesh, const QList<QPointF>& outline, const QColor& color, qreal size)
{
    QColor dim = color;
    dim.setAlphaF(color.alphaF() * 0.3f);
    const auto middle = ColorMesh::Solid(dim);
    const QList<QPointF> knee = Rounded(outline, size * 0.4);
    // Rounding by 0 leaves the points in place but triples them, so that both sides of the strip
    // have equally many.
    mesh.AddStrip(Rounded(outline, 0), ColorMesh::Solid(color), knee, middle, true);
    mesh.AddStrip(knee, middle, Rounded(outline, size), ColorMesh::Faded(middle), true);
}

}  // namespace

void PlateItem::componentComplete()
{
    DrawnItem::componentComplete();
    // The base class connects its own signals and cannot know this one.
    connect(this, &PlateItem::slantChanged, this, &QQuickItem::update);
}

QList<QPointF> PlateItem::Outline(qreal length) const
{
    const qreal bottom = height();
    // The cut is held to half of either side, so the two cuts cannot cross: 10 on a length of 12
    // becomes 6. Any slant turns cuts off.
    if (const qreal corner = std::min({cut, length / 2, bottom / 2}); corner > 0 && slant == 0) {
        return {{corner, 0}, {length, 0}, {length, bottom - corner}, {length - corner, bottom},
                {0, bottom}, {0, corner}};
    }
    const qreal left = slantLeft ? slant : 0;
    const qreal right = slantRight ? slant : 0;
    // Slant 20, length 120 and height 40 give (20, 0), (120, 0), (100, 40), (0, 40).
    return {{left, 0}, {length, 0}, {length - right, bottom}, {0, bottom}};
}

QList<QPointF> PlateItem::EdgeOutline() const
{
    const qreal lean = slantLeft ? slant : 0;
    const qreal corner = slant == 0 ? cut : 0;
    // The top of the stripe follows the 45 degree cut: with cut 10 and edge width 4 it goes from
    // (0, 10) to (4, 6).
    return {{lean, corner},
            {lean + edgeWidth, std::max(0.0, corner - edgeWidth)},
            {edgeWidth, height()},
            {0, height()}};
}

QSGNode* PlateItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    ColorMesh mesh;
    if (width() <= slant || height() <= 0 || !(fill > 0)) return mesh.WriteTo(node);

    const qreal feather = 0.5 / PixelsPerUnit();
    // The fill shortens just the part beyond the slant, so the end keeps its angle. Width 120,
    // slant 20 and fill 0.5 give a length of 70.
    const QList<QPointF> outline = Outline(slant + (width() - slant) * std::min(fill, 1.0));
    const auto shade = [this](QPointF point) {
        if (!color2.isValid()) return color;
        // Measured against the whole item, so colours stay put as the fill changes.
        return ColorMesh::Mix(color, color2,
                              horizontal ? point.x() / width() : point.y() / height());
    };
    if (glowColor.alpha() > 0) AddGlow(mesh, outline, glowColor, glowSize);
    if (color.alpha() > 0 || color2.isValid()) AddSmoothShape(mesh, outline, shade, feather);
    if (borderColor.alpha() > 0) AddBorder(mesh, outline, borderColor, borderWidth, feather);
    if (edgeColor.alpha() > 0) {
        AddSmoothShape(mesh, EdgeOutline(), ColorMesh::Solid(edgeColor), feather);
    }
    return mesh.WriteTo(node);
}

}  // namespace ui
