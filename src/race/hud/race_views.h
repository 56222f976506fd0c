#pragma once

#include "core/screens/ui_view_helper.h"

/// The views of the race scene, each named by a text or by a value of an enumeration.
namespace race {

inline void ShowRaceView(std::string_view name, bool show = true)
{
    core::UIViewHelper::ShowHideView(core::ViewCategoryType::Race, name, show);
}

void ShowRaceView(base::NamedEnum auto name, bool show = true)
{
    ShowRaceView(base::EnumName(name), show);
}

void HideRaceView(const auto& name)
{
    ShowRaceView(name, false);
}

bool IsRaceViewVisible(base::NamedEnum auto name)
{
    return core::UIViewHelper::IsViewVisible(core::ViewCategoryType::Race, base::EnumName(name));
}

/// The rivals' cards and the bubbles have a category of their own.
inline void ShowCustomView(std::string_view name, bool show = true)
{
    core::UIViewHelper::ShowHideView("Custom", name, show);
}

}  // namespace race
