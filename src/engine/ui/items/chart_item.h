#pragma once

#include <QFont>
#include <QQuickPaintedItem>
#include <array>

namespace ui {

/// QML `ChartCanvas`: draws the grid, the axis figures and the two curves of the kit's Chart.
class ChartItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString firstName MEMBER firstName NOTIFY lookChanged)
    Q_PROPERTY(QString secondName MEMBER secondName NOTIFY lookChanged)
    Q_PROPERTY(QColor firstColor MEMBER firstColor NOTIFY lookChanged)
    Q_PROPERTY(QColor secondColor MEMBER secondColor NOTIFY lookChanged)
    Q_PROPERTY(QColor gridColor MEMBER gridColor NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor MEMBER textColor NOTIFY lookChanged)
    Q_PROPERTY(QFont font MEMBER font NOTIFY lookChanged)
    /// The values in view; while it is empty the chart fits its points.
    Q_PROPERTY(QRectF range MEMBER range NOTIFY lookChanged)

public:
    explicit ChartItem(QQuickItem* parent = nullptr);

    /// The points of the series of that name, for changing; null when there is no such series.
    QList<QPointF>* Series(const QString& name);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void lookChanged();

private:
    QRectF RangeInView() const;
    void PaintGrid(QPainter& painter, const QRectF& values, const QTransform& toItem) const;

    QString firstName;
    QString secondName;
    QColor firstColor;
    QColor secondColor;
    QColor gridColor;
    QColor textColor;
    QFont font;
    QRectF range;
    std::array<QList<QPointF>, 2> series;
};

}  // namespace ui
