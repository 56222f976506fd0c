#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/view_preset.h"

namespace ui {

/// A View, Screen, Page or Popup. Showing switches it on within the call. Hiding stops its input at
/// once and switches it off after the animation; until then it counts as visible.
class View : public engine::Object {
public:
    using Object::Object;

    /// These three reach every view of that category and name; there may be none.
    static void Show(std::string_view category, std::string_view name);
    static void Hide(std::string_view category, std::string_view name);
    static bool IsVisible(std::string_view category, std::string_view name);

    void Show() const;
    void Hide() const;
    bool IsVisible() const;
    /// Visible still, but on its way out after a hide.
    bool IsLeaving() const;

    /// Used by every later show or hide.
    void SetShowAnimation(const ViewAnimation& animation) const;
    void SetHideAnimation(const ViewAnimation& animation) const;
};

}  // namespace ui
