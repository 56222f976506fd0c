#include "core/buttons/brask_controller_button.h"

#include <algorithm>

#include "engine/ui/button.h"

namespace core {

REGISTER_COMPONENT(BraskControllerButton);

void BraskControllerButton::OnEnable()
{
    const auto button = Self().As<ui::Button>();
    button.OnPointerDown().Add({WhileEnabled(), [this] { isPressing = true; }});
    button.OnPointerUp().Add({WhileEnabled(), [this] { isPressing = false; }});
}

void BraskControllerButton::Release()
{
    isPressing = false;
    input = 0;
}

void BraskControllerButton::OnUpdate()
{
    if (!Self().As<ui::Button>().IsInteractable()) return Release();
    input = isPressing ? std::clamp(input + increaseValue * engine::time::Delta(), 0.0f, 1.0f) : 0;
    action(input);
}

}  // namespace core
