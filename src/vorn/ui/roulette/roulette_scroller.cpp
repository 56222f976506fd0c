#include "vorn/ui/roulette/roulette_scroller.h"

#include <algorithm>

namespace vorn {

REGISTER_COMPONENT(RouletteScroller);

void RouletteScroller::OnBound()
{
    direction = ScrollerSide::HORISONTAL;
}

void RouletteScroller::ResetPosition()
{
    while (MovePrev()) {
    }
    ResetSroll();
}

float RouletteScroller::Step() const
{
    const auto& rows = PoolItems();
    if (rows.empty()) return 0;
    return rows.front().Get<float>("width") + Scroll().Content().Get<float>("spacing");
}

float RouletteScroller::Padding() const
{
    return Scroll().Content().Get<float>("padding");
}

float RouletteScroller::Distance() const
{
    return static_cast<float>(PoolIndex()) * Step() + Scroll().GetOffset();
}

void RouletteScroller::ScrollTo(float distance)
{
    // Each move of the content recycles at most one row, which shifts the content back by a step:
    // move again until the pool has caught up with the distance.
    for (int index = -1; index != PoolIndex();) {
        index = PoolIndex();
        Scroll().SetOffset(distance - static_cast<float>(index) * Step());
    }
}

float RouletteScroller::DistanceToCentre(int index) const
{
    const float step = Step();
    const float width = step - Scroll().Content().Get<float>("spacing");
    return Padding() + static_cast<float>(index) * step + (width - Scroll().ViewportLength()) / 2;
}

engine::Object RouletteScroller::RowOf(int index) const
{
    const int row = index - PoolIndex();
    const auto& rows = PoolItems();
    if (row < 0 || row >= static_cast<int>(rows.size())) return {};
    return rows[row];
}

}  // namespace vorn
