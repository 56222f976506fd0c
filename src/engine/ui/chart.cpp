/*
 * Edits the point lists and the visible range of a ChartItem through a handle. Each edit looks its
 * series up again, which also schedules the repaint.
 */
#include "engine/ui/chart.h"

#include "base/log.h"
#include "engine/ui/items/chart_item.h"

namespace ui {

namespace {

QList<QPointF>* SeriesOf(const Chart& chart, std::string_view name)
{
    auto* item = qobject_cast<ChartItem*>(chart.Native());
    QList<QPointF>* series = item ? item->Series(QString::fromUtf8(name)) : nullptr;
    // An empty handle stays silent; an unknown name or an item of another type is logged.
    if (chart && !series) base::log::Error("The chart has no series \"{}\"", name);
    return series;
}

}  // namespace

void Chart::Clear(std::string_view series) const
{
    if (auto* points = SeriesOf(*this, series)) points->clear();
}

void Chart::AddPoint(std::string_view series, float x, float y) const
{
    if (auto* points = SeriesOf(*this, series)) points->append({x, y});
}

void Chart::SetRange(float minX, float maxX, float minY, float maxY) const
{
    // The smallest y becomes the rectangle's top; ChartItem turns the axis over when it paints.
    if (*this) Native()->setProperty("range", QRectF(QPointF(minX, minY), QPointF(maxX, maxY)));
}

}  // namespace ui
