#pragma once

#include "engine/ui/items/drawn_item.h"

namespace ui {

/// QML `Plate`: the slanted or corner-cut shape behind every panel and control, with its gradient,
/// border, edge stripe and glow in a single mesh.
class PlateItem : public DrawnItem {
    Q_OBJECT
    /// Where the gradient ends; unset for a flat colour.
    Q_PROPERTY(QColor color2 MEMBER color2 NOTIFY lookChanged)
    Q_PROPERTY(bool horizontal MEMBER horizontal NOTIFY lookChanged)
    /// How far the top edge sits to the right of the bottom edge.
    Q_PROPERTY(qreal slant MEMBER slant NOTIFY slantChanged)
    Q_PROPERTY(bool slantLeft MEMBER slantLeft NOTIFY lookChanged)
    Q_PROPERTY(bool slantRight MEMBER slantRight NOTIFY lookChanged)
    /// Size of the cuts at the top left and bottom right corners of a plate without slant.
    Q_PROPERTY(qreal cut MEMBER cut NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER borderColor NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor edgeColor MEMBER edgeColor NOTIFY lookChanged)
    Q_PROPERTY(qreal edgeWidth MEMBER edgeWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor glowColor MEMBER glowColor NOTIFY lookChanged)
    Q_PROPERTY(qreal glowSize MEMBER glowSize NOTIFY lookChanged)

public:
    using DrawnItem::DrawnItem;

Q_SIGNALS:
    void slantChanged();

protected:
    void componentComplete() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    QList<QPointF> Outline(qreal length) const;
    QList<QPointF> EdgeOutline() const;

    QColor color2;
    bool horizontal = false;
    qreal slant = 0;
    bool slantLeft = true;
    bool slantRight = true;
    qreal cut = 0;
    QColor borderColor = Qt::transparent;
    qreal borderWidth = 1;
    QColor edgeColor = Qt::transparent;
    qreal edgeWidth = 4;
    QColor glowColor = Qt::transparent;
    qreal glowSize = 14;
};

}  // namespace ui
