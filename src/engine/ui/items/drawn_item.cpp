/*
 * Turns a change of colour, fill, look or size into a repaint, and gives subclasses the scale to
 * draw at.
 */
#include "engine/ui/items/drawn_item.h"

#include <QQuickWindow>

#include "engine/host/display.h"

namespace ui {

DrawnItem::DrawnItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void DrawnItem::componentComplete()
{
    QQuickItem::componentComplete();
    for (const auto signal :
         {&DrawnItem::colorChanged, &DrawnItem::fillChanged, &DrawnItem::lookChanged}) {
        connect(this, signal, this, &QQuickItem::update);
    }
}

void DrawnItem::geometryChange(const QRectF& current, const QRectF& previous)
{
    QQuickItem::geometryChange(current, previous);
    if (current.size() != previous.size()) update();
}

qreal DrawnItem::PixelsPerUnit() const
{
    // With 1440 pixels for 720 units and a device pixel ratio of 1.5 this gives 3. The item must
    // already be in a window.
    const qreal fit = engine::display::PixelSize().y / engine::display::Size().y;
    return fit * window()->effectiveDevicePixelRatio();
}

}  // namespace ui
