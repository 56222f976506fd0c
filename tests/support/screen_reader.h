#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "base/result.h"
#include "engine/scene/object.h"

/// Reads the window as a player does: what is visible, and what a finger can reach.
///
/// A target is one or more steps joined by ">", each inside the one before. A step is an item's id,
/// objectName, view name or component class, or else its text in any letter case. A trailing "#N"
/// takes the Nth match, counting from 1: `carStrip > CarButtons #3`.
namespace support {

/// The visible items that a target names, whether or not they are in view.
std::vector<engine::Object> FindItems(std::string_view target);

/// Where in the window to press a target, after scrolling it into view; or why it cannot be done.
base::Result<glm::vec2> PressPointOf(std::string_view target);
/// The same for a share of the target's width and height, such as a place along a slider.
base::Result<glm::vec2> PressPointOf(std::string_view target, glm::vec2 share);

/// The texts in view under an item, without their markup.
std::vector<std::string> TextsIn(const engine::Object& item);
std::vector<std::string> TextsOnScreen();

struct Control {
    std::string description;
    glm::vec2 point;
};

/// The enabled controls that a press would reach now.
std::vector<Control> ReachableControls();

struct ViewSighting {
    std::string description;  ///< Category, name and components: alike for a view in two scenes.
    bool visible = false;
};

/// Every view that exists now, hidden ones too.
std::vector<ViewSighting> ListViews();

/// The texts in view that are cut short, and the controls in reach that are too small for a finger.
std::vector<std::string> ListFlaws();

/// The scene, its texts and its controls, for a failure's message.
std::string DescribeScreen();

}  // namespace support
