#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "base/enum_names.h"

/// What the player did since the previous frame. Controls get their own events; this is for
/// gestures and keys. Nothing arrives while a scene loads.
namespace engine::input {

NAMED_ENUM(Key, Space, LeftControl, Escape, Enter, Left, Right, Up, Down, A, D, N, Q, S, W);

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger, or the mouse while its left button is down. Places are in design units, y downwards.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};
    glm::vec2 delta{};
    bool beganOverUi = false;
};

/// Keys typed into a text field do not count.
bool KeyWentDown(Key key);
bool KeyIsDown(Key key);

/// Every touch is seen as Began in one frame and as Ended in a later one.
const std::vector<Touch>& Touches();
/// The first finger or the mouse, pressed or not.
glm::vec2 PointerPosition();
/// Whether a control or a panel that takes presses lies under the pointer.
bool IsPointerOverUi();

/// How much further apart two fingers are, in design units. The mouse wheel counts as a pinch.
float PinchDelta();

}  // namespace engine::input
