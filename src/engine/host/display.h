#pragma once

#include <glm/vec2.hpp>

/// The game's window. Scenes are laid out in design units: 1280 by 720, and more in one direction
/// where the window has another shape. In QML, `Display.scale` gives the pixels per unit.
namespace engine::display {

inline constexpr glm::vec2 kDesignSize{1280, 720};

/// In design units.
glm::vec2 Size();
glm::ivec2 PixelSize();
float Dpi();

int FrameCap();
void SetFrameCap(int framesPerSecond);

}  // namespace engine::display
