/*
 * Forwards animation cues: ShowView opens a view in the category that the scene sets, PlaySound
 * goes to the audio manager, and the other two go to the preloader manager.
 */
#include "core/decorations/trigger_animations.h"

#include "core/audio/audio_manager.h"
#include "core/boot/preloader_manager.h"
#include "core/screens/ui_view_helper.h"

namespace core {
REGISTER_COMPONENT(TriggerAnimations);

void TriggerAnimations::ShowView(ViewNameType nameType)
{
    UIViewHelper::ShowHideView(categoryType, nameType, true);
}

void TriggerAnimations::PlaySound()
{
    Audio().PlaySFXOpenLootBox();
}

void TriggerAnimations::FinishStartAnimation()
{
    // The reference is an optional scene field, so this cue belongs on an animation that has it
    // set.
    preloaderManager->FinishAnimation();
}

void TriggerAnimations::PlayAnimationSound()
{
    preloaderManager->PlayAnimationSound();
}

}  // namespace core
