/*
 * Gives buttons, toggles and toggle groups typed access to properties and signals that are looked
 * up by name. Only group membership goes past the names, straight to PointerItem, which holds the
 * list that Toggles and ActiveToggle read.
 */
#include "engine/ui/button.h"

#include "engine/ui/change_event.h"
#include "engine/ui/items/pointer_item.h"

namespace ui {

void Button::SetInteractable(bool interactable) const
{
    Set("interactable", interactable);
}

bool Button::IsInteractable() const
{
    return Get<bool>("interactable");
}

bool Button::IsDown() const
{
    return Get<bool>("down");
}

base::Event<>& Button::OnClick() const
{
    return Signal<>("clicked");
}

base::Event<>& Button::OnPointerDown() const
{
    return Signal<>("pressed");
}

base::Event<>& Button::OnPointerUp() const
{
    return Signal<>("released");
}

base::Event<>& Button::OnPointerEnter() const
{
    return Signal<>("entered");
}

base::Event<>& Button::OnPointerExit() const
{
    return Signal<>("exited");
}

base::Event<>& Button::OnDragBegin() const
{
    return Signal<>("dragStarted");
}

base::Event<>& Button::OnDragEnd() const
{
    return Signal<>("dragEnded");
}

bool Toggle::IsOn() const
{
    return Get<bool>("checked");
}

void Toggle::SetOn(bool on) const
{
    Set("checked", on);
}

// Goes through the same relay that feeds OnValueChanged, so its listeners are skipped while the
// property itself still changes.
void Toggle::SetOnWithoutNotify(bool on) const
{
    SetWithoutNotify(*this, "checked", on);
}

// An empty group handle arrives as a null item. A control that is no PointerItem is left alone.
void Toggle::SetGroup(const ToggleGroup& group) const
{
    if (auto* item = qobject_cast<PointerItem*>(Native())) {
        item->SetGroup(qobject_cast<QQuickItem*>(group.Native()));
    }
}

base::Event<bool>& Toggle::OnValueChanged() const
{
    return ChangeEvent<bool>(*this, "checked");
}

std::vector<Toggle> ToggleGroup::Toggles() const
{
    std::vector<Toggle> toggles;
    for (PointerItem* member : PointerItem::MembersOf(qobject_cast<QQuickItem*>(Native()))) {
        toggles.emplace_back(member);
    }
    return toggles;
}

// Asks the toggles in joining order and returns the first that is on, so the answer is found
// afresh on each call.
Toggle ToggleGroup::ActiveToggle() const
{
    for (const Toggle& toggle : Toggles()) {
        if (toggle.IsOn()) return toggle;
    }
    return {};
}

}  // namespace ui
