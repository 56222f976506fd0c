/*
 * Draws a ring as a coloured mesh: updatePaintNode lays the full track first and the filled part
 * over it, both through AddArc. AddArc cuts the sweep into short straight strips whose edges fade
 * out over one pixel.
 */
#include "engine/ui/items/ring_item.h"

#include <QtMath>
#include <algorithm>

#include "engine/ui/items/color_mesh.h"

namespace ui {

namespace {
constexpr qreal kDegreesPerSegment = 5;
}

void RingItem::AddArc(ColorMesh& mesh, qreal share, const QColor& from, const QColor& to) const
{
    const QPointF centre = boundingRect().center();
    const qreal outer = std::min(width(), height()) / 2;
    // A thickness beyond the radius gives a full disc.
    const qreal inner = std::max(0.0, outer - thickness);
    const qreal feather = 0.5 / PixelsPerUnit();
    // A 360 degree sweep at share 0.25 gives 90 / 5 = 18 strips; a sweep of 0 gives none, so the
    // divisions below never run.
    const int segments = qCeil(std::abs(sweep) * share / kDegreesPerSegment);

    const auto crossSection = [&](qreal along) {
        const qreal angle = qDegreesToRadians(startAngle + sweep * along);
        const QPointF out(std::sin(angle), -std::cos(angle));
        return QList{centre + out * (outer + feather), centre + out * (outer - feather),
                     centre + out * (inner + feather), centre + out * (inner - feather)};
    };
    const auto shadeAt = [&](const QList<QPointF>& section, qreal along) {
        return [&, color = ColorMesh::Mix(from, to, along)](QPointF point) {
            // In a full disc the innermost points keep their colour, or the centre would fade into
            // a hole.
            const bool onRim = point == section.front() || (inner > 0 && point == section.back());
            return onRim ? QColor(Qt::transparent) : color;
        };
    };
    for (int i = 0; i < segments; ++i) {
        const qreal begin = share * i / segments;
        const qreal end = share * (i + 1) / segments;
        const QList<QPointF> first = crossSection(begin);
        const QList<QPointF> second = crossSection(end);
        mesh.AddStrip(first, shadeAt(first, begin), second, shadeAt(second, end), false);
    }
}

QSGNode* RingItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    ColorMesh mesh;
    if (trackColor.alpha() > 0) AddArc(mesh, 1, trackColor, trackColor);
    // The gradient spans the whole sweep, so a fill of 0.5 ends halfway between the colours.
    if (fill > 0) AddArc(mesh, std::min(fill, 1.0), color, color2.isValid() ? color2 : color);
    return mesh.WriteTo(node);
}

}  // namespace ui
