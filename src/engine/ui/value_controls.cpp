/*
 * Wraps the QML properties of sliders, inputs, dropdowns and colour pickers in typed calls. The
 * controls hold the values, so the wrappers keep no state; sliders and dropdowns bring a value
 * into range before writing it. Change events are tied to the same property that the setters
 * write.
 */
#include "engine/ui/value_controls.h"

#include <algorithm>

#include "engine/ui/change_event.h"

namespace ui {

float Slider::GetValue() const
{
    return Get<float>("value");
}

float Slider::Clamped(float value) const
{
    const float from = GetMin();
    const float to = GetMax();
    // Sorts the ends, since std::clamp needs the lower one first and a slider may run from high to
    // low.
    return std::clamp(value, std::min(from, to), std::max(from, to));
}

void Slider::SetValue(float value) const
{
    Set("value", Clamped(value));
}

void Slider::SetValueWithoutNotify(float value) const
{
    SetWithoutNotify(*this, "value", Clamped(value));
}

float Slider::GetMin() const
{
    return Get<float>("from");
}

float Slider::GetMax() const
{
    return Get<float>("to");
}

void Slider::SetRange(float min, float max) const
{
    Set("from", min);
    Set("to", max);
    // Both ends must be set before this check. A value of 80 in a new range of 0 to 50 becomes 50;
    // one that fits is not written again.
    if (Clamped(GetValue()) != GetValue()) SetValue(GetValue());
}

void Slider::SetColor(base::Color color) const
{
    Set("color", color);
}

base::Event<float>& Slider::OnValueChanged() const
{
    return ChangeEvent<float>(*this, "value");
}

std::string Input::GetText() const
{
    return Get<std::string>("text");
}

void Input::SetText(std::string_view text) const
{
    Set("text", std::string(text));
}

void Input::SetTextWithoutNotify(std::string_view text) const
{
    SetWithoutNotify(*this, "text", std::string(text));
}

void Input::Focus() const
{
    Call("startTyping");
}

base::Event<std::string>& Input::OnValueChanged() const
{
    return ChangeEvent<std::string>(*this, "text");
}

base::Event<>& Input::OnSubmit() const
{
    return Signal<>("accepted");
}

void Dropdown::SetOptions(const std::vector<std::string>& options) const
{
    Set("options", options);
    // The new options may be fewer: index 4 with three options left becomes 2.
    SetValue(GetValue());
}

int Dropdown::GetValue() const
{
    return Get<int>("value");
}

void Dropdown::SetValue(int index) const
{
    // With no options the upper limit is -1, and the outer max makes the index 0. std::clamp would
    // not allow such limits.
    Set("value", std::max(0, std::min(index, Get<int>("count") - 1)));
}

base::Event<int>& Dropdown::OnValueChanged() const
{
    return ChangeEvent<int>(*this, "value");
}

base::Color ColorPicker::GetColor() const
{
    return Get<base::Color>("color");
}

void ColorPicker::SetColor(base::Color color) const
{
    Set("color", color);
}

base::Event<base::Color>& ColorPicker::OnValueChanged() const
{
    return ChangeEvent<base::Color>(*this, "color");
}

base::Event<>& ColorPicker::OnCommit() const
{
    return Signal<>("committed");
}

}  // namespace ui
