/*
 * Turns a back key press into a click on a control. The filter sits on the window, searches the
 * item tree from the front for a control that goes back and can be reached, and swallows the key
 * only when it has found one.
 */
#include "engine/ui/items/back_key.h"

#include <QQuickWindow>
#include <utility>

#include "engine/host/input_filter.h"
#include "engine/scene/detail/qt_internals.h"
#include "engine/ui/items/pointer_item.h"

namespace ui {

namespace {

// Tests only the middle of the item: a press there must land on the item or on something inside
// it.
bool IsUncovered(QQuickItem& item)
{
    const QPointF middle = item.mapToScene(item.boundingRect().center());
    const QQuickItem* hit = engine::detail::PressTargetAt(*item.window()->contentItem(), middle);
    return hit && (hit == &item || item.isAncestorOf(hit));
}

// Walks children in reverse paint order and before their parent, so what is drawn last is tried
// first. A hidden or disabled item rules out its whole subtree, and a covered control is passed
// over in favour of one further back.
PointerItem* FindBackControl(QQuickItem& root)
{
    if (!root.isVisible() || !root.isEnabled()) return nullptr;
    const QList<QQuickItem*> children = QQuickItemPrivate::get(&root)->paintOrderChildItems();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (PointerItem* found = FindBackControl(**child)) return found;
    }
    auto* area = qobject_cast<PointerItem*>(&root);
    return area && area->GoesBack() && IsUncovered(root) ? area : nullptr;
}

class BackKeyFilter : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* window, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool isBackKey = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back;
        // Holding the key down clicks once, not with every repeat.
        if (!isBackKey || key->isAutoRepeat()) return false;

        PointerItem* control = FindBackControl(*static_cast<QQuickWindow*>(window)->contentItem());
        if (control) control->click();
        return control != nullptr;
    }
};

}  // namespace

void WatchBackKey(QQuickWindow* window)
{
    // The pointer clears itself when the window is destroyed, so a later window at the same
    // address still gets its filter.
    static QPointer<QQuickWindow> watched;
    if (std::exchange(watched, window) == window) return;
    window->installEventFilter(new BackKeyFilter(window));  // The window owns it.
}

}  // namespace ui
