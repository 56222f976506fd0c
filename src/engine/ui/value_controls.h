#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/ui/button.h"

/// Controls that hold one value. A change raises OnValueChanged, whether a player or code made it.
namespace ui {

/// A Slider, or a ProgressBar that only shows its value.
class Slider : public Button {
public:
    using Button::Button;

    float GetValue() const;
    /// Clamped to the range.
    void SetValue(float value) const;
    void SetValueWithoutNotify(float value) const;

    float GetMin() const;
    float GetMax() const;
    /// Moves the value into the new range.
    void SetRange(float min, float max) const;
    void SetColor(base::Color color) const;

    base::Event<float>& OnValueChanged() const;

private:
    float Clamped(float value) const;
};

class Input : public Button {
public:
    using Button::Button;

    std::string GetText() const;
    void SetText(std::string_view text) const;
    void SetTextWithoutNotify(std::string_view text) const;
    void Focus() const;

    base::Event<std::string>& OnValueChanged() const;
    /// Return was pressed.
    base::Event<>& OnSubmit() const;
};

class Dropdown : public Button {
public:
    using Button::Button;

    void SetOptions(const std::vector<std::string>& options) const;
    /// The index of the chosen option.
    int GetValue() const;
    /// Clamped to the options.
    void SetValue(int index) const;

    base::Event<int>& OnValueChanged() const;
};

class ColorPicker : public engine::Object {
public:
    using Object::Object;

    base::Color GetColor() const;
    void SetColor(base::Color color) const;

    base::Event<base::Color>& OnValueChanged() const;
    /// The player let go of the picker, or chose a colour in one step.
    base::Event<>& OnCommit() const;
};

}  // namespace ui
