/*
 * Runs the life of a view through the phases Still, Showing, Waiting and Hiding. show() and hide()
 * enter a phase, Advance() moves it on with each tick, and Enter() resets the timer and stops the
 * clock in Still. Reveal() turns the progress into opacity and a transform of its own, apart from
 * the layout's properties. A list shared by all views serves the lookup by category and name.
 */
#include "engine/ui/items/view_item.h"

#include <QMatrix4x4>
#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/detail/hierarchy.h"
#include "engine/scene/object.h"

namespace ui {

namespace {

/// Small enough that raised views never reach the next layer.
constexpr qreal kRaiseStep = 1.0 / 1024;

QList<ViewItem*>& AllViews()
{
    static QList<ViewItem*> views;
    return views;
}

ViewPreset PresetNamed(const QString& name)
{
    const std::optional<ViewPreset> preset = FindViewPreset(name.toStdString());
    if (!preset) base::log::Error("missing view preset: {}", name.toStdString());
    return preset.value_or(ViewPreset{});
}

// With a delay of 0.2 and a length of 0.5, 0.45 seconds give 0.5. A length of 0 is complete at
// once, delay or not, and is never divided by.
qreal ShareOf(const ViewAnimation& animation, qreal seconds)
{
    if (animation.seconds <= 0) return 1;
    return std::clamp((seconds - animation.moveDelaySeconds) / animation.seconds, 0.0, 1.0);
}

}  // namespace

/// Moves and scales the view without touching the properties that its layout binds.
class ViewItem::Pose : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(const QMatrix4x4& newMatrix)
    {
        matrix = newMatrix;
        update();
    }
    void applyTo(QMatrix4x4* target) const override { *target *= matrix; }

private:
    QMatrix4x4 matrix;
};

ViewItem::ViewItem(QQuickItem* parent) : ClockedItem(parent), pose(new Pose(this))
{
    AllViews().append(this);
}

ViewItem::~ViewItem()
{
    AllViews().removeOne(this);
}

// Several views may share a name. The result is a list of its own, so views created or destroyed
// while a caller walks it do not change it.
QList<ViewItem*> ViewItem::Named(const QString& category, const QString& name)
{
    QList<ViewItem*> found;
    for (ViewItem* view : AllViews()) {
        if (view->viewName == name && view->viewCategory == category) found.append(view);
    }
    return found;
}

void ViewItem::componentComplete()
{
    ClockedItem::componentComplete();
    pose->appendToItem(this);
    // The presets are read once, when QML has set the properties. An animation assigned through
    // ShowAnimation() before this point is overwritten.
    animations.show = PresetNamed(showPreset).show;
    animations.hide = PresetNamed(hidePreset.isEmpty() ? showPreset : hidePreset).hide;
}

ViewAnimation& ViewItem::ShowAnimation()
{
    return animations.show;
}

ViewAnimation& ViewItem::HideAnimation()
{
    return animations.hide;
}

bool ViewItem::IsSwitchedOn() const
{
    return engine::detail::IsSwitchedOn(const_cast<ViewItem*>(this));
}

void ViewItem::show()
{
    if (raisesOnShow) RaiseInLayer();
    // A view already on its way in or fully shown is left alone; one that waits to hide itself
    // starts its wait anew.
    if (IsSwitchedOn() && phase != Phase::Hiding) {
        if (phase == Phase::Waiting) Enter(Phase::Waiting);
        return;
    }
    // A view that is hidden and shown again at once only refreshes, without a blink.
    const bool stillOpaque = IsSwitchedOn() && reveal == 1;
    Enter(Phase::Showing);
    if (stillOpaque) phaseSeconds = animations.show.moveDelaySeconds + animations.show.seconds;
    // The first pose is set before the item is switched on, so it does not appear at full opacity
    // for a frame.
    Reveal(ShareOf(animations.show, phaseSeconds), animations.show);
    engine::Object(this).SetActive(true);
}

void ViewItem::hide()
{
    if (!IsSwitchedOn() || phase == Phase::Hiding) return;
    Enter(Phase::Hiding);
    // Back or close: what is still on its way to this view must not land on it.
    for (const auto& component :
         engine::Object(this).GetComponentsInChildren<engine::Component>()) {
        component->Requests().Drop();
    }
    // Leaves from where it is, should it not have fully appeared.
    phaseSeconds = (1 - reveal) * animations.hide.seconds;
    if (!isVisible()) phaseSeconds = animations.hide.seconds;
    // Applies the first step now; a hide of no length ends, and raises hidden, within this call.
    Advance(0, 0);
}

void ViewItem::Enter(Phase next)
{
    // Touches enabled only on the way into or out of Hiding: a fading view takes no input, and the
    // other phase changes leave the property alone.
    if ((phase == Phase::Hiding) != (next == Phase::Hiding)) setEnabled(next != Phase::Hiding);
    phase = next;
    phaseSeconds = 0;
    SetClocked(phase != Phase::Still);
    if (phase == Phase::Still) Reveal(1, {});
}

void ViewItem::Advance(qreal, qreal realSeconds)
{
    phaseSeconds += realSeconds;
    if (phase == Phase::Showing) {
        const qreal share = ShareOf(animations.show, phaseSeconds);
        // Eases out: half the time gives 1 - 0.5^3 = 0.875. Hiding runs evenly instead.
        Reveal(1 - std::pow(1 - share, 3), animations.show);
        if (share < 1) return;
        Enter(autoHideSeconds > 0 ? Phase::Waiting : Phase::Still);
        Q_EMIT shown();
    } else if (phase == Phase::Hiding) {
        const qreal share = ShareOf(animations.hide, phaseSeconds);
        if (share < 1) return Reveal(1 - share, animations.hide);
        // Still restores full opacity for the next time, and the switch-off follows in the same
        // call, before a frame can show it. The signal comes last, so a handler may call show()
        // again.
        Enter(Phase::Still);
        engine::Object(this).SetActive(false);
        Q_EMIT hidden();
    } else if (phaseSeconds >= autoHideSeconds) {
        hide();
    }
}

void ViewItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    ClockedItem::itemChange(change, data);
    // Switched off directly, in the middle of an animation.
    if (change == ItemVisibleHasChanged && IsClocked() && !IsSwitchedOn()) Enter(Phase::Still);
}

// Moves are shares of the view's size: with a width of 400, moveX of -1 and a share of 0.25, the
// view lies 300 to the left. Scaling is about the middle.
void ViewItem::Reveal(qreal share, const ViewAnimation& animation)
{
    const auto away = float(1 - share);
    const QVector3D middle(boundingRect().center());
    QMatrix4x4 matrix;
    matrix.translate(middle *
                     QVector3D(1 + 2 * animation.moveX * away, 1 + 2 * animation.moveY * away, 0));
    const float scale = std::lerp(1.0f, animation.scale, away);
    matrix.scale(scale, scale);
    matrix.translate(-middle);
    pose->Set(share < 1 ? matrix : QMatrix4x4());

    setOpacity(share);
    if (std::exchange(reveal, share) != share) Q_EMIT revealChanged();
}

// The whole part of z is the layer. At z 2 with a visible sibling at 2.5, the view goes just above
// 2.5; hidden siblings do not count.
void ViewItem::RaiseInLayer()
{
    if (!parentItem()) return;
    const qreal layer = std::floor(z());
    qreal top = layer;
    for (const QQuickItem* sibling : parentItem()->childItems()) {
        const bool inTheWay = sibling != this && sibling->isVisible();
        if (inTheWay && std::floor(sibling->z()) == layer) top = std::max(top, sibling->z());
    }
    setZ(top + kRaiseStep);
}

}  // namespace ui
