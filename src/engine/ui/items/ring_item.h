#pragma once

#include "engine/ui/items/drawn_item.h"

namespace ui {

/// QML `Ring`: an arc for radial timers, gauges and spinners. Angles are degrees clockwise from
/// the top.
class RingItem : public DrawnItem {
    Q_OBJECT
    /// The colour at the end of the sweep; unset for a flat colour.
    Q_PROPERTY(QColor color2 MEMBER color2 NOTIFY lookChanged)
    Q_PROPERTY(QColor trackColor MEMBER trackColor NOTIFY lookChanged)
    Q_PROPERTY(qreal thickness MEMBER thickness NOTIFY lookChanged)
    Q_PROPERTY(qreal startAngle MEMBER startAngle NOTIFY lookChanged)
    Q_PROPERTY(qreal sweep MEMBER sweep NOTIFY lookChanged)

public:
    using DrawnItem::DrawnItem;

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    void AddArc(class ColorMesh& mesh, qreal share, const QColor& from, const QColor& to) const;

    QColor color2;
    QColor trackColor = Qt::transparent;
    qreal thickness = 6;
    qreal startAngle = 0;
    qreal sweep = 360;
};

}  // namespace ui
