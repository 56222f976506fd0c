/*
 * Forwards calls to ViewItem, either for every view with a given category and name or for the one
 * that the handle holds. Names that match nothing do nothing, or count as not visible.
 */
#include "engine/ui/view.h"

#include <algorithm>

#include "engine/ui/items/view_item.h"

namespace ui {

namespace {

QList<ViewItem*> Named(std::string_view category, std::string_view name)
{
    return ViewItem::Named(QString::fromUtf8(category), QString::fromUtf8(name));
}

ViewItem* ItemOf(const View& view)
{
    // Gives null for an item that is not a ViewItem, which the callers check for.
    return qobject_cast<ViewItem*>(view.Native());
}

}  // namespace

void View::Show(std::string_view category, std::string_view name)
{
    std::ranges::for_each(Named(category, name), &ViewItem::show);
}

void View::Hide(std::string_view category, std::string_view name)
{
    std::ranges::for_each(Named(category, name), &ViewItem::hide);
}

bool View::IsVisible(std::string_view category, std::string_view name)
{
    // One match that is switched on is enough, even if it is fading out.
    return std::ranges::any_of(Named(category, name), &ViewItem::IsSwitchedOn);
}

void View::Show() const
{
    if (ViewItem* item = ItemOf(*this)) item->show();
}

void View::Hide() const
{
    if (ViewItem* item = ItemOf(*this)) item->hide();
}

bool View::IsVisible() const
{
    const ViewItem* item = ItemOf(*this);
    return item && item->IsSwitchedOn();
}

bool View::IsLeaving() const
{
    const ViewItem* item = ItemOf(*this);
    return item && item->IsLeaving();
}

void View::SetShowAnimation(const ViewAnimation& animation) const
{
    // Replaces the item's own animation; one that is under way uses the new values from its next
    // step.
    if (ViewItem* item = ItemOf(*this)) item->ShowAnimation() = animation;
}

void View::SetHideAnimation(const ViewAnimation& animation) const
{
    if (ViewItem* item = ItemOf(*this)) item->HideAnimation() = animation;
}

}  // namespace ui
