#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "vorn/ui/lobby/feature_windows.h"

namespace vorn {

/// A floating island of the lobby that opens a feature window. It is hidden while the content has
/// no such window.
class LobbyIsland : public engine::Component {
public:
    void ClickHandler();

private:
    void OnEnable() override;

    WindowID window = WindowID::NONE;
    ui::Button button;

    SCENE_FIELDS(window, button)
};

/// A gentle float up and down about where the object started: each step covers a share of what is
/// left to the end, so it eases in, and it turns just short of the end. Heights grow upwards.
struct IslandFloat {
    static constexpr float kTurnDistance = 0.05f;

    float Speed = 0;   ///< Share of the way left that is covered per second.
    float Amount = 0;  ///< From the bottom to the top.
    bool Up = true;
    glm::vec2 StartPosition{};
    glm::vec2 UpBorder{};
    glm::vec2 BottomBorder{};

    void Begin(glm::vec2 position);
    /// The next position from the current one.
    glm::vec2 Step(glm::vec2 position, float seconds);
};

/// Floats its object, a lobby island, by IslandFloat.
class IslandAnimation : public engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;
    glm::vec2 Position() const;

    float speed = 0;
    float amount = 0;
    bool up = true;
    IslandFloat motion;

    SCENE_FIELDS(speed, amount)
    OPTIONAL_SCENE_FIELDS(up)
};

}  // namespace vorn
