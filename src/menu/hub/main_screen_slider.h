#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace menu {

class BottomBarMain;

/// Turns a sideways swipe into one step round the hub's ring of tabs.
class MainScreenSlider : public engine::Component {
public:
    base::Event<int> SwipeEvent;

private:
    void OnBound() override;
    void OnUpdate() override;
    bool IsPointerOnSurface() const;
    void ChangeScreens(bool right);

    engine::Ref<BottomBarMain> bottomBar;
    std::vector<engine::Object> surfaces;  ///< Where a swipe may begin: not on a popup or an ad.
    bool isDraging = false;
    glm::vec2 startTouch{};

    SCENE_FIELDS(bottomBar, surfaces)
};

}  // namespace menu
