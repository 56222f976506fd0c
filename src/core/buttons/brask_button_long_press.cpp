#include "core/buttons/brask_button_long_press.h"

#include "base/clock.h"
#include "engine/ui/button.h"

namespace core {
namespace {

constexpr float kHoldCheckSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(BraskButtonLongPress);

void BraskButtonLongPress::OnEnable()
{
    const auto button = Self().As<ui::Button>();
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
        if (base::UtcNow() - pressTime >= std::chrono::duration<float>(holdDuration)) {
            isLongPressed = true;
            OnLongPress();
            co_return;
        }
        co_await engine::Seconds(kHoldCheckSeconds);
    }
}

}  // namespace core
