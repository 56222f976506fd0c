#pragma once

#include <optional>
#include <string_view>

namespace ui {

/// Where a view comes from when it shows, or goes to when it hides. It always fades on the way.
struct ViewAnimation {
    float seconds = 0;
    float scale = 1;
    float moveX = 0;  ///< As a share of the view's width.
    float moveY = 0;  ///< As a share of the view's height.
    float moveDelaySeconds = 0;
};

/// A named pair of view animations.
struct ViewPreset {
    ViewAnimation show;
    ViewAnimation hide;
};

/// `name` is "<category>/<preset>", such as "Slide/CardLeft".
std::optional<ViewPreset> FindViewPreset(std::string_view name);

}  // namespace ui
