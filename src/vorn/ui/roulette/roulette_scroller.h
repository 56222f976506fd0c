#pragma once

#include "vorn/core/records/roulette/roulette.h"
#include "vorn/ui/scroll/preload_scroller.h"

namespace vorn {

/// The roulette's strip: a horizontal pooled list of prize slots that the window moves, never the
/// player. Its rows recycle forward only near the end of the scroll range, so a long strip costs
/// one pool of slots.
///
/// Positions along the strip are distances: design units of the whole strip that have passed the
/// left edge of the view, counted from its first entry.
class RouletteScroller : public PreloadScroller<RoulettePosition> {
public:
    /// Back to the first entry, at rest.
    void ResetPosition();
    /// Moves the strip to the distance, recycling rows on the way; it stops at the strip's end.
    void ScrollTo(float distance);
    float Distance() const;
    /// The distance at which the entry lies in the middle of the view.
    float DistanceToCentre(int index) const;
    /// The slot that shows the entry; none while the entry is outside the pool.
    engine::Object RowOf(int index) const;
    /// The width of a slot and the space after it.
    float Step() const;

private:
    void OnBound() override;
    float DeltaToPreload() const override { return 0.99f; }
    float Padding() const;
};

}  // namespace vorn
