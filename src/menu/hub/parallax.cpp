/*
 * Moves each layer a share of the way towards its target whenever the first finger moves. The
 * starting places are recorded once in Initialization and targets are measured from them, so
 * offsets do not add up over time.
 */
#include "menu/hub/parallax.h"

#include <glm/common.hpp>

#include "engine/host/display.h"
#include "engine/host/input.h"

namespace menu {

REGISTER_COMPONENT(Parallax);

namespace {

glm::vec2 PositionOf(const engine::Object& item)
{
    return {item.Get<float>("x"), item.Get<float>("y")};
}

}  // namespace

void Parallax::Initialization()
{
    for (const engine::Object& layer : layers) {
        ParallaxLayers.push_back(
            {layer, layer.Get<float>("speed"), layer.Get<float>("amplitude"), PositionOf(layer)});
    }
}

void Parallax::OnUpdate()
{
    const auto& touches = engine::input::Touches();
    if (!touches.empty() && touches.front().phase == engine::input::TouchPhase::Moved) MoveLayers();
}

void Parallax::MoveLayers()
{
    for (const ParallaxLayer& layer : ParallaxLayers) {
        // Capped at 1 so that a long frame cannot carry a layer past its target: with a multiplier
        // of 1 and a speed of 4, 0.05 seconds cover 0.2 of the way and 0.5 seconds all of it.
        const float share = std::min(engine::time::Delta() * speedMultiplier * layer.Speed, 1.0f);
        const glm::vec2 target =
            layer.StartPosition + amplitudeMultiplier * layer.Amplitude * _mousePosition;
        const glm::vec2 position = glm::mix(PositionOf(layer.Rect), target, share);
        layer.Rect.Set("x", position.x);
        layer.Rect.Set("y", position.y);
    }
    _mousePosition =
        glm::clamp(engine::input::PointerPosition() / engine::display::Size(), 0.0f, 1.0f);
}

}  // namespace menu
