/*
 * Reads and moves a scrolling item through its QML properties, choosing the x or y set by its
 * direction. Positions are shares of the travel, the length by which the content exceeds the
 * viewport, and offsets are the same in units. Measuring the content first forces pending layouts,
 * so items added a moment ago count.
 */
#include "engine/ui/scroll_view.h"

#include <QQuickItem>
#include <algorithm>

namespace ui {

namespace {

// Children go first, since a positioner's size depends on theirs. The descent stops at null and at
// items that are not positioners.
void LayOut(QObject* item)
{
    if (!item || !item->inherits("QQuickBasePositioner")) return;
    for (QQuickItem* child : static_cast<QQuickItem*>(item)->childItems()) {
        LayOut(child);
    }
    QMetaObject::invokeMethod(item, "forceLayout");
}

}  // namespace

engine::Object ScrollView::Content() const
{
    return Get<engine::Object>("container");
}

bool ScrollView::IsHorizontal() const
{
    return Get<bool>("horizontal");
}

float ScrollView::Travel() const
{
    return std::max(0.0f, ContentLength() - ViewportLength());
}

float ScrollView::GetPosition() const
{
    const float travel = Travel();
    // Content that fits has no travel; it counts as being at the start, without a division by
    // zero.
    return travel > 0 ? GetOffset() / travel : 0;
}

void ScrollView::SetPosition(float share) const
{
    SetOffset(share * Travel());
}

float ScrollView::GetOffset() const
{
    return Get<float>(IsHorizontal() ? "contentX" : "contentY");
}

void ScrollView::SetOffset(float offset) const
{
    Set(IsHorizontal() ? "contentX" : "contentY", std::clamp(offset, 0.0f, Travel()));
}

float ScrollView::PositionOf(const engine::Object& item) const
{
    const float travel = Travel();
    const auto* target = qobject_cast<QQuickItem*>(item.Native());
    if (!target || travel <= 0) return 0;
    const QPointF middle = target->mapToItem(qobject_cast<QQuickItem*>(Content().Native()),
                                             target->boundingRect().center());
    const auto along = float(IsHorizontal() ? middle.x() : middle.y());
    // With content of 1000 and a viewport of 400, an item centred at 500 gives (500 - 200) / 600 =
    // 0.5. Items near an end are clamped to it.
    return std::clamp((along - ViewportLength() / 2) / travel, 0.0f, 1.0f);
}

void ScrollView::CenterOn(const engine::Object& item) const
{
    SetPosition(PositionOf(item));
}

void ScrollView::StopMovement() const
{
    Call("cancelFlick");
}

float ScrollView::ViewportLength() const
{
    return Get<float>(IsHorizontal() ? "width" : "height");
}

float ScrollView::ContentLength() const
{
    LayOut(Content().Native());
    return Get<float>(IsHorizontal() ? "contentWidth" : "contentHeight");
}

base::Event<>& ScrollView::OnScrolled() const
{
    return Signal<>(IsHorizontal() ? "contentXChanged" : "contentYChanged");
}

void LayoutGroup::SetSpacing(float spacing) const
{
    Set("spacing", spacing);
}

void LayoutGroup::SetLeftPadding(float padding) const
{
    Set("leftPadding", padding);
}

void LayoutGroup::Rebuild() const
{
    LayOut(Native());
}

}  // namespace ui
