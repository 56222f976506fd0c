/*
 * Opens a feature window from a lobby island and floats the island between two heights. The
 * animation passes its object's position through IslandFloat::Step on each update and writes the
 * result back.
 */
#include "vorn/ui/lobby/lobby_island.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/time/time.h"

namespace vorn {

REGISTER_COMPONENT(LobbyIsland);
REGISTER_COMPONENT(IslandAnimation);

void LobbyIsland::OnEnable()
{
    Self().SetActive(FeatureWindows::Of(window).has_value());
    button.OnClick().Add({WhileEnabled(), [this] { ClickHandler(); }});
}

void LobbyIsland::ClickHandler()
{
    ShowFeatureWindow(FeatureWindows::Of(window));
}

void IslandFloat::Begin(glm::vec2 position)
{
    StartPosition = position;
    UpBorder = position + glm::vec2(0, Amount / 2);
    BottomBorder = position - glm::vec2(0, Amount / 2);
}

glm::vec2 IslandFloat::Step(glm::vec2 position, float seconds)
{
    const glm::vec2 target = Up ? UpBorder : BottomBorder;
    // Capped at 1, so a long frame lands on the target instead of passing it. With Speed 2 and 0.1
    // seconds the share is 0.2: from 0 towards 5 the step goes to 1.
    const float share = std::clamp(Speed * seconds, 0.0f, 1.0f);
    const glm::vec2 next = position + (target - position) * share;
    if (glm::distance(next, target) < kTurnDistance) Up = !Up;
    return next;
}

void IslandAnimation::OnStart()
{
    motion.Speed = speed;
    motion.Amount = amount;
    motion.Up = up;
    motion.Begin(Position());
}

void IslandAnimation::OnUpdate()
{
    const glm::vec2 next = motion.Step(Position(), engine::time::Delta());
    // The layout's y grows downwards.
    Self().Set("x", next.x);
    Self().Set("y", -next.y);
}

glm::vec2 IslandAnimation::Position() const
{
    return {Self().Get<float>("x"), -Self().Get<float>("y")};
}

}  // namespace vorn
