#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSGGeometry>
#include <functional>
#include <vector>

class QSGNode;

namespace ui {

/// Collects triangles with a colour at each corner. All such meshes share one material, so the
/// renderer draws them in few batches; edges are smoothed by strips that fade out.
class ColorMesh {
public:
    using Shade = std::function<QColor(QPointF)>;

    void AddConvex(const QList<QPointF>& outline, const Shade& shade);
    /// Joins two lines of equally many points.
    void AddStrip(const QList<QPointF>& first, const Shade& firstShade,
                  const QList<QPointF>& second, const Shade& secondShade, bool closed);
    /// Writes the mesh into `node`, or into a new node when there is none yet.
    QSGNode* WriteTo(QSGNode* node) const;

    static Shade Solid(const QColor& color);
    static Shade Faded(Shade shade);
    static QColor Mix(const QColor& from, const QColor& to, qreal share);

private:
    quint16 AddVertex(QPointF point, const Shade& shade);

    std::vector<QSGGeometry::ColoredPoint2D> vertices;
    std::vector<quint16> indices;
};

}  // namespace ui
