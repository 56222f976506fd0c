/*
 * Turns pointer events into a timed long press and into a value that ramps from 0 to 1. The first
 * button stamps the press and lets a routine poll it; the second only flips a flag in its handlers
 * and ramps in its frame update.
 */
#include "core/buttons/hold_buttons.h"

#include <algorithm>

#include "base/clock.h"
#include "engine/ui/button.h"

namespace core {

REGISTER_COMPONENT(BraskButtonLongPress);
REGISTER_COMPONENT(BraskControllerButton);

namespace {
constexpr float kHoldCheckSeconds = 0.1f;
}

void BraskButtonLongPress::OnEnable()
{
    const auto button = Self().As<ui::Button>();
    // Resets both flags, so a press cut short by disabling does not carry over.
    OnPointerUp();
    button.OnPointerDown().Add({WhileEnabled(), [this] { OnPointerDown(); }});
    button.OnPointerUp().Add({WhileEnabled(), [this] { OnPointerUp(); }});
}

void BraskButtonLongPress::OnPointerDown()
{
    isPointerDown = true;
    pressTime = base::UtcNow();
    if (!candHold || candHold()) StartRoutine(WatchHold());
}

void BraskButtonLongPress::OnPointerUp()
{
    isPointerDown = false;
    isLongPressed = false;
}

engine::Routine BraskButtonLongPress::WatchHold()
{
    while (isPointerDown && !isLongPressed) {
        // Polled every 0.1 s, so a hold of 0.5 s may be reported slightly late. Setting
        // isLongPressed first limits a press to one report.
        if (base::UtcNow() - pressTime >= std::chrono::duration<float>(holdDuration)) {
            isLongPressed = true;
            OnLongPress();
            co_return;
        }
        co_await engine::Seconds(kHoldCheckSeconds);
    }
}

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
    // With increaseValue 2 and frames of 0.1 s, input grows by 0.2 a frame and stays at 1 from the
    // fifth; letting go drops it straight to 0.
    input = isPressing ? std::clamp(input + increaseValue * engine::time::Delta(), 0.0f, 1.0f) : 0;
    action(input);
}

}  // namespace core
