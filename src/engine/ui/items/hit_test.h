#pragma once

#include <QList>
#include <QPointF>
#include <functional>

class QQuickItem;

namespace ui {

/// The visible, enabled item nearest to the viewer that `matches`; null when there is none.
QQuickItem* FindTopmost(QQuickItem* root, const std::function<bool(QQuickItem*)>& matches);

/// Whether a press at `scenePoint` can land on the item, were nothing above it.
bool TakesPressAt(const QQuickItem* item, QPointF scenePoint);

/// Whether a press on the middle of the item reaches it.
bool IsUncovered(QQuickItem* root, QQuickItem* item);

}  // namespace ui
