/*
 * Finds the item a press would land on by walking the item tree from front to back. FindTopmost
 * does the walk, and IsUncovered hands it TakesPressAt as the test for one point.
 */
#include "engine/ui/items/hit_test.h"

#include <QQuickItem>
#include <algorithm>
#include <ranges>

namespace ui {

QQuickItem* FindTopmost(QQuickItem* root, const std::function<bool(QQuickItem*)>& matches)
{
    if (!root->isVisible() || !root->isEnabled()) return nullptr;
    QList<QQuickItem*> children = root->childItems();
    // A stable sort keeps siblings of equal z in order, so that after the reversal the later one
    // counts as nearer.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    bool rootTested = false;
    for (QQuickItem* child : children | std::views::reverse) {
        const bool behindRoot = child->z() < 0;
        // Children with negative z lie behind their parent, so the root is tested just before the
        // first of them: z of 1, 0 and -1 gives 1, 0, root, -1.
        if (behindRoot && !std::exchange(rootTested, true) && matches(root)) return root;
        if (QQuickItem* found = FindTopmost(child, matches)) return found;
    }
    return !rootTested && matches(root) ? root : nullptr;
}

bool TakesPressAt(const QQuickItem* item, QPointF scenePoint)
{
    // A text asks for presses only for the sake of links, and passes all others on.
    if (!(item->acceptedMouseButtons() & Qt::LeftButton) || item->inherits("QQuickText")) {
        return false;
    }
    for (const QQuickItem* bound = item; bound; bound = bound->parentItem()) {
        const bool limits = bound == item || bound->clip();
        if (limits && !bound->contains(bound->mapFromScene(scenePoint))) return false;
    }
    return true;
}

bool IsUncovered(QQuickItem* root, QQuickItem* item)
{
    const QPointF middle = item->mapToScene(item->boundingRect().center());
    const QQuickItem* hit =
        FindTopmost(root, [middle](QQuickItem* other) { return TakesPressAt(other, middle); });
    return hit && (hit == item || item->isAncestorOf(hit));
}

}  // namespace ui
