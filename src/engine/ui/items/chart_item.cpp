/*
 * Draws a chart from two point lists. Series hands a list out for editing and schedules a repaint;
 * paint then picks the range of values, builds the transform from values to pixels, and draws the
 * grid first and the curves over it.
 */
#include "engine/ui/items/chart_item.h"

#include <QPainter>
#include <cmath>

namespace ui {

namespace {

// Left, top, right and bottom: the wide left side holds the y figures, the bottom the x figures.
constexpr QMarginsF kAxisMargins(44, 10, 18, 24);
// The least distance in pixels between vertical grid lines; horizontal ones may be half as far
// apart.
constexpr qreal kGridSpacing = 56;

/// The smallest of 1, 2 and 5 times a power of ten that is at least `least`.
qreal RoundStep(qreal least)
{
    // For 30 the power is 10, and 50 is the first multiple that reaches it; for 70 none does, so
    // the result is 100.
    const qreal power = std::pow(10, std::floor(std::log10(least)));
    for (const int factor : {1, 2, 5}) {
        if (factor * power >= least) return factor * power;
    }
    return 10 * power;
}

void PaintCurve(QPainter& painter, const QPolygonF& curve, QColor color, const QRectF& plot)
{
    if (curve.size() < 2) return;
    QLinearGradient wash(plot.topLeft(), plot.bottomLeft());
    wash.setColorAt(0, QColor(color.red(), color.green(), color.blue(), 90));
    wash.setColorAt(1, QColor(color.red(), color.green(), color.blue(), 0));
    QPolygonF area = curve;
    // Closes the area under the curve along the lower edge of the plot.
    area << QPointF(curve.back().x(), plot.bottom()) << QPointF(curve.front().x(), plot.bottom());
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawPolygon(area);
    painter.setPen(QPen(color, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(curve);
}

}  // namespace

ChartItem::ChartItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ChartItem::lookChanged, this, [this] { update(); });
}

QList<QPointF>* ChartItem::Series(const QString& name)
{
    if (name != firstName && name != secondName) return nullptr;
    // Only schedules the repaint, so the caller's change, made right afterwards, is still drawn. A
    // change through a pointer kept for later would not schedule one.
    update();
    return &series[name == firstName ? 0 : 1];
}

QRectF ChartItem::RangeInView() const
{
    if (!range.isEmpty()) return range;
    const QRectF bounds = QPolygonF(series[0] + series[1]).boundingRect();
    // Without a point above zero on both axes the fitted range would have no width or height to
    // divide by, so a fixed one stands in.
    if (bounds.right() <= 0 || bounds.bottom() <= 0) return {0, 0, 8000, 400};
    // Fitting starts at zero and leaves a tenth of headroom: a highest value of 200 gives a range
    // up to 220.
    return {0, 0, bounds.right(), bounds.bottom() * 1.1};
}

void ChartItem::PaintGrid(QPainter& painter, const QRectF& values, const QTransform& toItem) const
{
    const QRectF plot = toItem.mapRect(values);
    const auto mark = [&](const QLineF& line, const QRectF& box, Qt::Alignment side, qreal value) {
        painter.setPen(gridColor);
        painter.drawLine(line);
        painter.setPen(textColor);
        painter.drawText(box, int(side | Qt::AlignVCenter), QString::number(value));
    };
    painter.setFont(font);
    // The span of values that covers the least spacing, rounded up. With 8000 across 560 pixels
    // that is 800, so lines stand 1000 apart, or 70 pixels.
    const qreal stepX = RoundStep(values.width() * kGridSpacing / plot.width());
    // Starts at the first multiple of the step inside the range, so the figures stay round when
    // the range does not begin at one.
    for (qreal x = std::ceil(values.left() / stepX) * stepX; x <= values.right(); x += stepX) {
        const qreal at = toItem.map(QPointF(x, 0)).x();
        mark({at, plot.top(), at, plot.bottom()}, {at - 30, plot.bottom() + 4, 60, 20},
             Qt::AlignHCenter, x);
    }
    const qreal stepY = RoundStep(values.height() * kGridSpacing / 2 / plot.height());
    for (qreal y = std::ceil(values.top() / stepY) * stepY; y <= values.bottom(); y += stepY) {
        const qreal at = toItem.map(QPointF(0, y)).y();
        mark({plot.left(), at, plot.right(), at}, {0, at - 10, plot.left() - 8, 20}, Qt::AlignRight,
             y);
    }
}

void ChartItem::paint(QPainter* painter)
{
    const QRectF plot = boundingRect() - kAxisMargins;
    const QRectF values = RangeInView();
    if (plot.isEmpty() || !std::isfinite(values.width() + values.height())) return;

    QTransform toItem;
    // The calls apply to a point in reverse: the range's corner moves to zero, the values are
    // scaled with y turned upwards, and the result moves to the plot's lower left.
    toItem.translate(plot.left(), plot.bottom());
    toItem.scale(plot.width() / values.width(), -plot.height() / values.height());
    toItem.translate(-values.left(), -values.top());

    PaintGrid(*painter, values, toItem);
    // Set after the grid, whose figures lie outside the plot. The two extra pixels keep a line
    // along the edge at full width.
    painter->setClipRect(plot.adjusted(-2, -2, 2, 2));
    PaintCurve(*painter, toItem.map(QPolygonF(series[0])), firstColor, plot);
    PaintCurve(*painter, toItem.map(QPolygonF(series[1])), secondColor, plot);
}

}  // namespace ui
