#pragma once

#include <QColor>
#include <QQuickItem>

namespace ui {

/// Base of the items that draw themselves: redraws when its size or its look changes.
class DrawnItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)
    /// The share of the item that is drawn, 0 to 1.
    Q_PROPERTY(qreal fill MEMBER fill NOTIFY fillChanged)

public:
    explicit DrawnItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void colorChanged();
    void fillChanged();
    void lookChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& current, const QRectF& previous) override;
    /// Screen pixels to one design unit, leaving out the item's own animations.
    qreal PixelsPerUnit() const;

    QColor color = Qt::white;
    qreal fill = 1;
};

}  // namespace ui
