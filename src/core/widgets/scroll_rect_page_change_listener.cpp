/*
 * Turns scrolling into page changes. GetPageWidth records where each page's middle lies and
 * subscribes to the scroll view, after which OnScrollValueChanged raises onPageChange whenever the
 * page at the offset differs from currentPage. MoveToPage sets currentPage itself and mutes that
 * path through stopUpdate until OnUpdate has counted the delay down.
 */
#include "core/widgets/scroll_rect_page_change_listener.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"

namespace core {

REGISTER_COMPONENT(ScrollRectPageChangeListener);

namespace {
constexpr float kMoveSeconds = 0.5f;
// Longer than the move, so that the scrolling it causes is over before listening resumes.
constexpr float kSilenceSeconds = 1;
}  // namespace

void ScrollRectPageChangeListener::GetPageWidth()
{
    if (!scrollRect) {
        base::log::Error(
            "Referințele la ScrollRect și HorizontalLayoutGroup trebuie setate în Inspector.");
        return;
    }
    scrollRect.Content().As<ui::LayoutGroup>().Rebuild();
    pageOffsets.clear();
    for (const engine::Object& page : pages) {
        pageOffsets.push_back(page.Get<float>("x") + page.Get<float>("width") / 2);
    }
    // Keeps a repeated call from subscribing twice.
    scrollRect.OnScrolled().RemoveAllOf(this);
    scrollRect.OnScrolled().Add({this, &ScrollRectPageChangeListener::OnScrollValueChanged});
    if (!stopUpdate) currentPage = GetCurrentPage(scrollRect.GetPosition());
}

int ScrollRectPageChangeListener::GetCurrentPage(float position) const
{
    // Picks the first page whose middle is at or past the position: with middles at 100, 300 and
    // 500, 150 gives page 1. Past the last middle, at 600 say, the index is held at 2.
    const auto page = std::ranges::lower_bound(pageOffsets, position) - pageOffsets.begin();
    return static_cast<int>(std::min(page, std::ssize(pageOffsets) - 1));
}

void ScrollRectPageChangeListener::OnScrollValueChanged()
{
    if (stopUpdate) return;
    const int page = GetCurrentPage(std::abs(scrollRect.GetOffset()));
    if (page != currentPage) onPageChange(std::exchange(currentPage, page), page);
}

void ScrollRectPageChangeListener::MoveToPage(int page)
{
    currentPage = page;
    stopUpdate = true;
    delay = kSilenceSeconds;
    const auto scroll = [this, from = scrollRect.GetPosition(),
                         to = scrollRect.PositionOf(pages.at(page))](float share) {
        scrollRect.SetPosition(std::lerp(from, to, share));
    };
    scrollRect.StopMovement();
    // Ends an earlier move, which would otherwise keep pulling towards its own page.
    move.Kill();
    move = engine::Tween::Run(kMoveSeconds, {this, scroll}).SetEase(engine::Ease::OutCirc);
}

void ScrollRectPageChangeListener::OnUpdate()
{
    if (!stopUpdate) return;
    delay -= engine::time::Delta();
    stopUpdate = delay >= 0;
}

}  // namespace core
