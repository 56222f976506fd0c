/*
 * Shows, hides and queries views by category and name, given as enum values or as text. Each enum
 * overload turns one argument into its name and calls the next, so the work ends in a single place
 * that talks to ui::View. ShowHide and IsShown choose between such a view and a plain object.
 */
#include "core/screens/ui_view_helper.h"

#include "engine/ui/view.h"

namespace core {

void UIViewHelper::ShowHideView(ViewCategoryType category, ViewNameType name, bool show)
{
    ShowHideView(category, base::EnumName(name), show);
}

void UIViewHelper::ShowHideView(ViewCategoryType category, std::string_view name, bool show)
{
    ShowHideView(base::EnumName(category), name, show);
}

void UIViewHelper::ShowHideView(std::string_view category, std::string_view name, bool show)
{
    show ? ui::View::Show(category, name) : ui::View::Hide(category, name);
}

bool UIViewHelper::IsViewVisible(ViewCategoryType category, ViewNameType name)
{
    return IsViewVisible(category, base::EnumName(name));
}

bool UIViewHelper::IsViewVisible(ViewCategoryType category, std::string_view name)
{
    return IsViewVisible(base::EnumName(category), name);
}

bool UIViewHelper::IsViewVisible(std::string_view category, std::string_view name)
{
    return ui::View::IsVisible(category, name);
}

void UIViewHelper::ShowHide(const engine::Object& object, ViewCategoryType category,
                            ViewNameType name, bool show)
{
    // Without a category there is no view to address: the object itself is switched, and the name
    // is ignored.
    category == ViewCategoryType::None ? object.SetActive(show)
                                       : ShowHideView(category, name, show);
}

bool UIViewHelper::IsShown(const engine::Object& object, ViewCategoryType category,
                           ViewNameType name)
{
    // This must choose by the same test as ShowHide, or it would report on something other than
    // what was switched.
    return category == ViewCategoryType::None ? object.ActiveSelf() : IsViewVisible(category, name);
}

}  // namespace core
