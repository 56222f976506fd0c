#include "engine/ui/items/drawn_item.h"

#include <QQuickWindow>
#include <algorithm>

namespace ui {

namespace {
constexpr QSizeF kDesignSize(1280, 720);
}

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
    const qreal fit = std::min(window()->width() / kDesignSize.width(),
                               window()->height() / kDesignSize.height());
    return std::max(0.25, fit) * window()->effectiveDevicePixelRatio();
}

}  // namespace ui
