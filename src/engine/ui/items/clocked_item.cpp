#include "engine/ui/items/clocked_item.h"

#include <QPointer>

namespace ui {

namespace {
QList<QPointer<ClockedItem>>& Running()
{
    static QList<QPointer<ClockedItem>> items;
    return items;
}
}  // namespace

void ClockedItem::SetClocked(bool on)
{
    if (clocked == on) return;
    clocked = on;
    if (on) {
        Running().append(this);
    } else {
        Running().removeOne(this);
    }
}

void ClockedItem::AdvanceAll(qreal seconds, qreal realSeconds)
{
    Running().removeAll(nullptr);
    for (const QPointer<ClockedItem>& item : QList(Running())) {
        if (item && item->clocked) item->Advance(seconds, realSeconds);
    }
}

}  // namespace ui
