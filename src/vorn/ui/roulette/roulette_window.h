#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "vorn/core/records/roulette/results.h"

namespace vorn {

class IRoulette;
class RouletteScroller;
struct RouletteTemplates;

/// The prize wheel, drawn as a strip of prize slots. The server decides each spin; the window
/// asks for it, then runs the strip fast and lets it slow down onto the won slot, lights that slot
/// up and shows what was won.
class RouletteWindow : public engine::Component {
public:
    void OnSpinClick();
    void OnCloseWindow();

    /// The strip's entries for a table: the positions, repeated whole until there are at least
    /// `minPoolCount`, and that pool list `circles` more times for the turns of a spin. The pool
    /// of slot rows is the length of the pool list.
    struct Strip {
        std::vector<RoulettePosition> Entries;
        int PoolCount = 0;
    };
    static Strip BuildStrip(const std::vector<RoulettePosition>& positions, int minPoolCount,
                            int circles);
    /// The entry that a spin won by `id` stops on: the first table position of that id, at least
    /// `circles` turns on, and far enough from the end for `tail` more entries to follow it; the
    /// nearest turn that leaves that room when none does. -1 when no position has the id.
    static int LandingIndex(const std::vector<RoulettePosition>& strip, int itemsCount,
                            const std::string& id, int circles, int tail);

    bool IsAnimationNow() const { return isAnimationNow; }

private:
    void OnBound() override;
    void OnEnable() override;
    void LoadTable();
    void OnTable(const VornGetRouletteTableResult& result);
    void OnSpin(const VornSpinRouletteResult& result);
    void Respawn();
    void ClearHighlights() const;
    engine::Routine OnSpinAnimation(VornSpinRouletteResult won);

    engine::Ref<RouletteScroller> scroller;
    ui::Button spinButton;
    int animationCircleCount = 3;
    float animationSpeed = 4000;    ///< Of the strip when a spin starts (design units a second).
    float highlightSeconds = 1.1f;  ///< From the stop to the prize popup.
    int minPoolCount = 30;

    IRoulette* Roulette = nullptr;
    const RouletteTemplates* Templates = nullptr;
    std::vector<RoulettePosition> CachePositions;
    std::vector<engine::Object> CacheSlots;
    int ItemsCount = 0;
    bool isAnimationNow = false;

    SCENE_FIELDS(scroller, spinButton, animationCircleCount, animationSpeed)
    OPTIONAL_SCENE_FIELDS(highlightSeconds, minPoolCount)
    SCENE_OPERATIONS(OnSpinClick, OnCloseWindow)
};

}  // namespace vorn
