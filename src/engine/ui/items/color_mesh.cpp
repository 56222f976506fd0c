/*
 * Builds indexed triangles and writes them into a scene graph node. AddConvex and AddStrip append
 * to the same vertex and index lists, asking a Shade for the colour at each point, and WriteTo
 * copies both lists into the node's geometry.
 */
#include "engine/ui/items/color_mesh.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>

namespace ui {

quint16 ColorMesh::AddVertex(QPointF point, const Shade& shade)
{
    // The vertex colour material expects colours already multiplied by their alpha.
    const QRgb color = qPremultiply(shade(point).rgba());
    vertices.emplace_back().set(float(point.x()), float(point.y()), uchar(qRed(color)),
                                uchar(qGreen(color)), uchar(qBlue(color)), uchar(qAlpha(color)));
    // Indices have 16 bits, so one mesh can address at most 65536 vertices.
    return quint16(vertices.size() - 1);
}

// Fans out from the first point, which is right only for convex outlines. Four points give the
// triangles 0 1 2 and 0 2 3. The outline needs at least two points, and three to show anything.
void ColorMesh::AddConvex(const QList<QPointF>& outline, const Shade& shade)
{
    const quint16 hub = AddVertex(outline[0], shade);
    quint16 last = AddVertex(outline[1], shade);
    for (qsizetype i = 2; i < outline.size(); ++i) {
        const quint16 next = AddVertex(outline[i], shade);
        indices.insert(indices.end(), {hub, last, next});
        last = next;
    }
}

void ColorMesh::AddStrip(const QList<QPointF>& first, const Shade& firstShade,
                         const QList<QPointF>& second, const Shade& secondShade, bool closed)
{
    const auto start = qsizetype(vertices.size());
    const qsizetype count = first.size();
    // The lines alternate: point i of the first is at start + 2i, its partner right behind it.
    // `second` must be at least as long as `first`.
    for (qsizetype i = 0; i < count; ++i) {
        AddVertex(first[i], firstShade);
        AddVertex(second[i], secondShade);
    }
    for (qsizetype i = 0; i < (closed ? count : count - 1); ++i) {
        const auto here = quint16(start + 2 * i);
        // The remainder leads a closed strip back to its beginning: with four points, the last
        // pair, 6 and 7, joins 0 and 1.
        const auto next = quint16(start + 2 * ((i + 1) % count));
        indices.insert(indices.end(),
                       {here, quint16(here + 1), next, next, quint16(here + 1), quint16(next + 1)});
    }
}

// Takes over `node`, which must be null or come from an earlier call. An empty mesh deletes it and
// returns null, so the caller must go on with the returned pointer only.
QSGNode* ColorMesh::WriteTo(QSGNode* node) const
{
    if (indices.empty()) {
        delete node;
        return nullptr;
    }
    auto* meshNode = static_cast<QSGGeometryNode*>(node);
    if (!meshNode) {
        meshNode = new QSGGeometryNode;
        meshNode->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
        meshNode->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
        meshNode->setMaterial(new QSGVertexColorMaterial);
        // The node frees its geometry and material when it is deleted.
        meshNode->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }
    QSGGeometry& geometry = *meshNode->geometry();
    geometry.allocate(int(vertices.size()), int(indices.size()));
    std::ranges::copy(vertices, geometry.vertexDataAsColoredPoint2D());
    std::ranges::copy(indices, geometry.indexDataAsUShort());
    // Without this mark the renderer would not notice the rewritten buffers.
    meshNode->markDirty(QSGNode::DirtyGeometry);
    return meshNode;
}

ColorMesh::Shade ColorMesh::Solid(const QColor& color)
{
    return [color](QPointF) { return color; };
}

ColorMesh::Shade ColorMesh::Faded(Shade shade)
{
    return [shade = std::move(shade)](QPointF point) {
        QColor color = shade(point);
        // Only the alpha goes to zero, so a strip from a shade to its faded form thins out evenly.
        color.setAlpha(0);
        return color;
    };
}

QColor ColorMesh::Mix(const QColor& from, const QColor& to, qreal share)
{
    // A share outside the range gives one of the two colours: 1.2 counts as 1.
    const auto t = float(std::clamp(share, 0.0, 1.0));
    return QColor::fromRgbF(
        std::lerp(from.redF(), to.redF(), t), std::lerp(from.greenF(), to.greenF(), t),
        std::lerp(from.blueF(), to.blueF(), t), std::lerp(from.alphaF(), to.alphaF(), t));
}

}  // namespace ui
