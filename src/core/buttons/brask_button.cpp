#include "core/buttons/brask_button.h"

#include "core/audio/audio_manager.h"

namespace core {

REGISTER_COMPONENT(BraskButton);

void BraskButton::OnEnable()
{
    Button().OnClick().Add({WhileEnabled(), [this] { OnClick(); }});
}

void BraskButton::OnClick()
{
    action();
    PlayButtonSound();
}

void BraskButton::PlayButtonSound() const
{
    Audio().PlaySFX(soundType);
}

}  // namespace core
