/*
 * Follows the first finger on the screen and, once it has moved far enough sideways, slides the
 * hub to the neighbouring tab. ChangeScreens writes the new index straight into the hub's
 * currentMainScreen and then raises SwipeEvent, through which the bottom bar follows.
 */
#include "menu/hub/main_screen_slider.h"

#include <glm/geometric.hpp>

#include "core/screens/detect_pointer_over_ui.h"
#include "core/screens/ui_manager.h"
#include "engine/host/input.h"
#include "menu/bars/bottom_bar_main.h"
#include "menu/hub/main_manager.h"

namespace menu {

REGISTER_COMPONENT(MainScreenSlider);

namespace {

constexpr std::string_view ANIMATION_CATEGORY_SLIDE = "Slide";
constexpr std::string_view ANIMATION_LEFT = "CardLeft";
constexpr std::string_view ANIMATION_RIGHT = "CardRight";
constexpr float kSwipeLength = 125;  ///< Design units; a drag must be longer than this.

}  // namespace

void MainScreenSlider::OnBound()
{
    SwipeEvent.Add({bottomBar.Get(), &BottomBarMain::ChangeSelectedOnSwipe});
}

void MainScreenSlider::OnUpdate()
{
    const auto& touches = engine::input::Touches();
    if (touches.empty() || !Hub().CanSwipe()) {
        isDraging = false;
        return;
    }
    const engine::input::Touch& touch = touches.front();
    if (touch.phase == engine::input::TouchPhase::Began) {
        isDraging = IsPointerOnSurface();
        startTouch = touch.position;
    }
    if (touch.phase == engine::input::TouchPhase::Ended) isDraging = false;

    const glm::vec2 swipeDelta = touch.position - startTouch;
    if (!isDraging || glm::length(swipeDelta) <= kSwipeLength) return;
    // Ending the drag here allows one step per touch. A move of (50, 120) is 130 long and passes
    // the limit of 125, yet it is mainly vertical, so it uses up the drag without changing tabs.
    isDraging = false;
    if (std::abs(swipeDelta.x) > std::abs(swipeDelta.y)) ChangeScreens(swipeDelta.x > 0);
}

bool MainScreenSlider::IsPointerOnSurface() const
{
    const auto hits = core::DetectPointerOverUI::GetEventSystemRaycastResults();
    if (hits.empty()) return true;
    // Only the first hit counts, so a surface lying beneath something else does not. The parents
    // are climbed because the hit may be a child of a surface.
    for (engine::Object item = hits.front(); item; item = item.Parent()) {
        if (std::ranges::find(surfaces, item) != surfaces.end()) return true;
    }
    return false;
}

void MainScreenSlider::ChangeScreens(bool right)
{
    const auto& tabs = MainManager::mainScreenTypes;
    const int count = std::ssize(tabs);
    const std::string_view preset = right ? ANIMATION_RIGHT : ANIMATION_LEFT;
    int& current = Hub().currentMainScreen;

    core::Views().Hide(tabs.at(current), ANIMATION_CATEGORY_SLIDE, preset);
    // Adding count - 1 steps back without going negative: from tab 0, (0 + 4) % 5 gives 4.
    current = (current + (right ? 1 : count - 1)) % count;
    core::Views().Show(tabs.at(current), ANIMATION_CATEGORY_SLIDE, preset);
    SwipeEvent(current);
}

}  // namespace menu
