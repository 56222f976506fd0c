/*
 * Loads the prize table, lays it out as a long repeated strip and plays each spin towards the
 * prize that the answer names. Showing the window reads the table, which fills the strip and sets
 * the spin button. A click asks for a spin; its answer puts the strip back at its start, and a
 * routine then scrolls it, lights the slot and shows the reward. These steps share the cached
 * entries and the table's length, so a table must be loaded first.
 */
#include "vorn/ui/roulette/roulette_window.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/template.h"
#include "engine/time/ease.h"
#include "engine/time/time.h"
#include "engine/ui/scroll_view.h"
#include "vorn/core/config/window_templates.h"
#include "vorn/economy/roulette/roulette_module.h"
#include "vorn/ui/popups/popup_viewer.h"
#include "vorn/ui/roulette/roulette_scroller.h"
#include "vorn/ui/roulette/roulette_slot.h"

namespace vorn {

REGISTER_COMPONENT(RouletteWindow);

namespace {

/// A spin lasts as long as an ease-out from the starting speed takes, within these bounds (s).
constexpr float kShortestSpin = 4;
constexpr float kLongestSpin = 7;
/// OutCubic starts at three times the mean speed.
constexpr float kEaseStartSpeed = 3;

}  // namespace

RouletteWindow::Strip RouletteWindow::BuildStrip(const std::vector<RoulettePosition>& positions,
                                                 int minPoolCount, int circles)
{
    std::vector<RoulettePosition> pool = positions;
    if (!positions.empty()) {
        // With 12 positions and a minimum of 30, 2.5 rounds up to 3 copies added to the first, a
        // pool of 48; 3 circles then make 192 entries. Whole copies keep the table's order, which
        // LandingIndex relies on to step by turns.
        const double repeats = static_cast<double>(minPoolCount) / positions.size();
        if (repeats > 1) {
            for (int i = 0; i < static_cast<int>(std::ceil(repeats)); ++i)
                pool.insert(pool.end(), positions.begin(), positions.end());
        }
    }
    Strip strip{.PoolCount = static_cast<int>(pool.size())};
    strip.Entries.reserve(pool.size() * (1 + std::max(0, circles)));
    for (int i = 0; i <= std::max(0, circles); ++i)
        strip.Entries.insert(strip.Entries.end(), pool.begin(), pool.end());
    return strip;
}

int RouletteWindow::LandingIndex(const std::vector<RoulettePosition>& strip, int itemsCount,
                                 const std::string& id, int circles, int tail)
{
    const auto first =
        std::find_if(strip.begin(), strip.begin() + std::min<int>(itemsCount, strip.size()),
                     [&](const RoulettePosition& position) { return position.ID == id; });
    // Only the first turn is searched, so a repeated id resolves to its first position; a count of
    // zero ends here, before the division below.
    if (itemsCount <= 0 || first == strip.begin() + std::min<int>(itemsCount, strip.size()))
        return -1;
    const int firstIndex = static_cast<int>(first - strip.begin());
    const int last = static_cast<int>(strip.size()) - 1;
    const int roomy = last - std::max(0, tail);  // The furthest entry with room after it.
    const int wanted = firstIndex + itemsCount * std::max(0, circles);
    if (wanted <= roomy) return wanted;
    // With 12 positions, 48 entries, a tail of 3 and the prize at 10, three turns on is 46, past
    // the limit of 44; two whole turns fit, so it stops at 34.
    const int turns = (roomy - firstIndex) / itemsCount;
    if (roomy >= firstIndex) return firstIndex + itemsCount * turns;
    return firstIndex;
}

void RouletteWindow::OnBound()
{
    Roulette = &VornModule::Get<VornRouletteModule>();
    Templates = &VornScriptable::Get<RouletteTemplates>();
}

void RouletteWindow::OnEnable()
{
    // A spin cut short by the window closing some other way leaves nothing running.
    isAnimationNow = false;
    LoadTable();
}

void RouletteWindow::LoadTable()
{
    scroller->HideAll();
    spinButton.SetInteractable(false);
    ClearHighlights();
    // The strip waits for the prizes in its place, rather than say that the wheel has none.
    Roulette->GetRouletteTable(scroller->Area().Read(Requests(), this, &RouletteWindow::OnTable));
}

void RouletteWindow::ClearHighlights() const
{
    for (const engine::Object& slot : CacheSlots) {
        if (const auto drawer = slot.GetComponent<RouletteSlot>()) drawer->ToDefault();
    }
}

void RouletteWindow::OnTable(const VornGetRouletteTableResult& result)
{
    // An empty wheel has nothing to land on.
    spinButton.SetInteractable(result.IsSuccess && !result.Table.Positions.empty());
    if (!result.IsSuccess) return PopupViewer().ShowLoadError(scroller->Area(), result.Error);
    ItemsCount = static_cast<int>(result.Table.Positions.size());
    Strip strip = BuildStrip(result.Table.Positions, minPoolCount, animationCircleCount);
    // Set before Respawn, since Spawn makes rows up to this count.
    scroller->SetPoolCount(strip.PoolCount);
    CachePositions = std::move(strip.Entries);
    Respawn();
}

void RouletteWindow::Respawn()
{
    scroller->ResetPosition();
    CacheSlots = scroller->Spawn(engine::Template::Load(Templates->RouletteSlot), CachePositions);
    scroller->Scroll().Content().As<ui::LayoutGroup>().Rebuild();
    // At rest a slot sits under the marker, not the gap between two.
    const float step = scroller->Step();
    if (step <= 0) return;
    // Picks the first entry whose centring distance is not negative: with slots 200 wide, spacing
    // 20, no padding and a view of 1000, entry 0 would need -400, so entry 2 is centred at 40.
    const int first = static_cast<int>(std::ceil(-scroller->DistanceToCentre(0) / step));
    scroller->ScrollTo(scroller->DistanceToCentre(std::max(0, first)));
}

void RouletteWindow::OnSpinClick()
{
    if (isAnimationNow) return;
    // Covers the wait for the answer, as isAnimationNow is set only once the animation starts.
    spinButton.SetInteractable(false);
    Roulette->Spin(
        {WhileEnabled(), [this](const VornSpinRouletteResult& result) { OnSpin(result); }});
}

void RouletteWindow::OnSpin(const VornSpinRouletteResult& result)
{
    if (!result.IsSuccess) {
        spinButton.SetInteractable(true);
        return PopupViewer().ShowFabError(*result.Error);
    }
    base::log::Info("dropped item {}", result.Position.ID);
    // Gives the spin the whole strip to run along and, by drawing the slots again, puts out the
    // last highlight.
    Respawn();
    StartRoutine(OnSpinAnimation(result));
}

// Takes the result by value, because the routine runs on after the callback's reference may be
// gone.
engine::Routine RouletteWindow::OnSpinAnimation(VornSpinRouletteResult won)
{
    isAnimationNow = true;
    const float step = scroller->Step();
    // Entries that fill the view past its middle, plus one: a view of 1000 and a step of 220 give
    // 3 + 1.
    const int tail =
        step > 0 ? static_cast<int>(std::ceil(scroller->Scroll().ViewportLength() / 2 / step)) + 1
                 : 0;
    const int index =
        LandingIndex(CachePositions, ItemsCount, won.Position.ID, animationCircleCount, tail);
    co_await engine::NextFrame();

    if (index >= 0) {
        const float from = scroller->Distance();
        const float to = scroller->DistanceToCentre(index);
        // A distance of 8000 at 4000 units a second gives 3 * 8000 / 4000 = 6 s; 12000 would give
        // 9 and is cut to 7, so that spin starts faster.
        const float seconds =
            std::clamp(kEaseStartSpeed * std::abs(to - from) / std::max(1.0f, animationSpeed),
                       kShortestSpin, kLongestSpin);
        for (float elapsed = 0; elapsed < seconds;) {
            co_await engine::NextFrame();
            elapsed = std::min(seconds, elapsed + engine::time::Delta());
            scroller->ScrollTo(from + (to - from) *
                                          engine::Eased(engine::Ease::OutCubic, elapsed / seconds));
        }
        scroller->ScrollTo(to);
        if (const engine::Object slot = scroller->RowOf(index)) {
            if (const auto drawer = slot.GetComponent<RouletteSlot>()) drawer->Activate();
        }
    }
    co_await engine::Seconds(highlightSeconds);
    isAnimationNow = false;
    // A prize that the strip does not hold means the table has changed since it was drawn.
    if (index < 0) {
        LoadTable();
    } else {
        spinButton.SetInteractable(true);
    }
    // The reward comes from the answer, so it is shown even when the strip did not hold the prize.
    if (won.Position.Reward && !won.Position.Reward->IsEmpty())
        PopupViewer().ShowRewardPopup(*won.Position.Reward);
}

void RouletteWindow::OnCloseWindow()
{
    // Closing is refused until the pause on the lit slot has ended.
    if (!isAnimationNow) Self().SetActive(false);
}

}  // namespace vorn
