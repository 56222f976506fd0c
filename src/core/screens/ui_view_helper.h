#pragma once

#include <string_view>

#include "core/model/view_names.h"

namespace engine {
class Object;
}

namespace core {

/// Shows, hides and tests views by category and name. The text forms serve views that are named
/// only in a layout.
struct UIViewHelper {
    static void ShowHideView(ViewCategoryType category, ViewNameType name, bool show);
    static void ShowHideView(ViewCategoryType category, std::string_view name, bool show);
    static void ShowHideView(std::string_view category, std::string_view name, bool show);

    static bool IsViewVisible(ViewCategoryType category, ViewNameType name);
    static bool IsViewVisible(ViewCategoryType category, std::string_view name);
    static bool IsViewVisible(std::string_view category, std::string_view name);

    /// These two take the view of that name or, for the category `None`, the object itself.
    static void ShowHide(const engine::Object& object, ViewCategoryType category, ViewNameType name,
                         bool show);
    static bool IsShown(const engine::Object& object, ViewCategoryType category, ViewNameType name);
};

}  // namespace core
