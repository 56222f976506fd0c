#pragma once

#include <vector>

#include "base/event.h"
#include "engine/scene/object.h"

namespace ui {

/// Any tappable control of the kit, or a bare PointerArea. Its events last as long as it does.
class Button : public engine::Object {
public:
    using Object::Object;

    void SetInteractable(bool interactable) const;
    bool IsInteractable() const;
    bool IsDown() const;

    base::Event<>& OnClick() const;
    base::Event<>& OnPointerDown() const;
    /// Follows every pointer-down, also when a scroll view takes the press over.
    base::Event<>& OnPointerUp() const;
    base::Event<>& OnPointerEnter() const;
    base::Event<>& OnPointerExit() const;
    base::Event<>& OnDragBegin() const;
    /// Comes after the click of the same release.
    base::Event<>& OnDragEnd() const;
};

class ToggleGroup;

/// A Toggle, or any button that is `checkable` or has a `group`.
class Toggle : public Button {
public:
    using Button::Button;

    bool IsOn() const;
    /// Raises OnValueChanged if that is a change.
    void SetOn(bool on) const;
    void SetOnWithoutNotify(bool on) const;
    void SetGroup(const ToggleGroup& group) const;

    base::Event<bool>& OnValueChanged() const;
};

/// A ToggleGroup or TabRow: at most one of its toggles is on.
class ToggleGroup : public engine::Object {
public:
    using Object::Object;

    /// In the order in which they joined.
    std::vector<Toggle> Toggles() const;
    /// An empty handle when none is on.
    Toggle ActiveToggle() const;
};

}  // namespace ui
