/*
 * Turns mouse, touch and hover events into taps, drags and toggle states. Mouse and touch handlers
 * both feed Press, Move and Release, which share `down` and `dragging`; Move and Release do
 * nothing unless a Press came first. A finished tap ends in click(), which also switches toggles.
 * Toggles with a group stand in one list shared by all groups, and checking one of them unchecks
 * the rest of its group.
 */
#include "engine/ui/items/pointer_item.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>
#include <utility>

#include "engine/ui/items/back_key.h"

namespace ui {

namespace {

QList<PointerItem*>& GroupedToggles()
{
    static QList<PointerItem*> toggles;
    return toggles;
}

template <class Test>
bool HasAncestor(const QQuickItem& item, Test test)
{
    const QQuickItem* parent = item.parentItem();
    return parent && (test(*parent) || HasAncestor(*parent, test));
}

bool IsControl(const QQuickItem& item)
{
    return item.property("tappable").toBool();
}

bool IsList(const QQuickItem& item)
{
    return item.inherits("QQuickFlickable");
}

}  // namespace

PointerItem::PointerItem(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

PointerItem::~PointerItem()
{
    // The shared list holds plain pointers, so an item must leave it before it is gone.
    GroupedToggles().removeOne(this);
}

QList<PointerItem*> PointerItem::MembersOf(const QQuickItem* group)
{
    QList<PointerItem*> members;
    for (PointerItem* toggle : GroupedToggles()) {
        // `group` turns null when its item is destroyed, and a null group has no members.
        if (group && toggle->group == group) members.append(toggle);
    }
    return members;
}

void PointerItem::SetGroup(QQuickItem* newGroup)
{
    if (group == newGroup) return;
    group = newGroup;
    // Removed before it is appended, so a toggle stands in the list once and joins its new group
    // last.
    GroupedToggles().removeOne(this);
    if (group) GroupedToggles().append(this);
    if (checked) UncheckOthers();
    Q_EMIT groupChanged();
}

void PointerItem::SetChecked(bool on)
{
    if (checked == on) return;
    checked = on;
    // `checked` is already set here. The others are switched off through SetChecked(false), which
    // does not come back to this step, so the recursion ends there.
    if (checked) UncheckOthers();
    Q_EMIT checkedChanged();
}

void PointerItem::UncheckOthers()
{
    for (PointerItem* member : MembersOf(group)) {
        if (member != this) member->SetChecked(false);
    }
}

void PointerItem::click()
{
    if (!interactable) return;
    // The checked toggle of a group stays on when tapped unless the group allows switching off;
    // `clicked` is still emitted.
    const bool mustStayOn = checked && group && !group->property("allowSwitchOff").toBool();
    if ((checkable || group) && !mustStayOn) SetChecked(!checked);
    Q_EMIT clicked();
}

void PointerItem::Press(QPointF position, QPointF scenePosition)
{
    // The event stays accepted even when this returns early, which is how an area that is not
    // interactable still swallows presses.
    if (!interactable || down) return;
    pressedAt = scenePosition;
    down = true;
    Q_EMIT downChanged();
    Q_EMIT pressed(position.x(), position.y());
}

void PointerItem::Move(QPointF position, QPointF scenePosition)
{
    if (!down) return;
    // Measured in the scene, so an item that moves under the finger does not distort it. 6 across
    // and 5 down count as 11. Once begun, a drag lasts until the release.
    const qreal travel = (scenePosition - pressedAt).manhattanLength();
    if (!dragging && travel > QGuiApplication::styleHints()->startDragDistance()) {
        dragging = true;
        Q_EMIT dragStarted();
    }
    Q_EMIT moved(position.x(), position.y());
}

void PointerItem::Release(bool isClick)
{
    // Clearing `down` first makes a second call harmless, such as the loss of the grab that
    // follows a normal mouse release, or one caused by a handler of the signals below.
    if (!std::exchange(down, false)) return;
    Q_EMIT downChanged();
    Q_EMIT released();
    if (isClick) click();
    if (std::exchange(dragging, false)) Q_EMIT dragEnded();
}

void PointerItem::mousePressEvent(QMouseEvent* event)
{
    // A panel that is the face of a control must not keep presses from it.
    if (!tappable && HasAncestor(*this, IsControl)) return event->ignore();

    // A press anywhere else ends typing.
    QQuickItem* focused = window()->activeFocusItem();
    if (focused && focused->flags().testFlag(ItemAcceptsInputMethod)) focused->setFocus(false);
    Press(event->position(), event->scenePosition());
}

void PointerItem::mouseMoveEvent(QMouseEvent* event)
{
    Move(event->position(), event->scenePosition());
}

void PointerItem::mouseReleaseEvent(QMouseEvent* event)
{
    // A control may shrink while it is held, so a press that never moved always counts.
    Release(!dragging || contains(event->position()));
}

void PointerItem::mouseUngrabEvent()
{
    // Losing the grab, for instance to a scroll view that takes over the drag, ends the press
    // without a click.
    Release(false);
}

void PointerItem::touchEvent(QTouchEvent* event)
{
    for (const QEventPoint& point : event->points()) {
        // One finger is followed at a time: further ones are passed over while `down` holds, since
        // their id does not match.
        if (point.state() == QEventPoint::Pressed && !down) {
            touchId = point.id();
            Press(point.position(), point.scenePosition());
        } else if (point.id() == touchId && point.state() == QEventPoint::Released) {
            Release(!dragging || contains(point.position()));
        } else if (point.id() == touchId) {
            Move(point.position(), point.scenePosition());
        }
    }
}

void PointerItem::touchUngrabEvent()
{
    Release(false);
}

void PointerItem::hoverEnterEvent(QHoverEvent*)
{
    hovered = true;
    Q_EMIT hoveredChanged();
    Q_EMIT entered();
}

void PointerItem::hoverLeaveEvent(QHoverEvent*)
{
    hovered = false;
    Q_EMIT hoveredChanged();
    Q_EMIT exited();
}

void PointerItem::wheelEvent(QWheelEvent* event)
{
    // The wheel may reach a list around the area, but none that the area covers.
    event->setAccepted(!tappable && !HasAncestor(*this, IsList));
}

void PointerItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) WatchBackKey(data.window);
    const bool hidden = change == ItemVisibleHasChanged && !data.boolValue;
    // Hiding the item clears the hover here, without relying on a leave event.
    if (hidden && std::exchange(hovered, false)) Q_EMIT hoveredChanged();
}

}  // namespace ui
