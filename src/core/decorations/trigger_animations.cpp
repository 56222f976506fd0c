#include "core/decorations/trigger_animations.h"

#include "core/audio/audio_manager.h"
#include "core/boot/preloader_manager.h"
#include "core/screens/ui_view_helper.h"
#include "garage/dealer/showroom_manager.h"
#include "menu/wheel/lucky_wheel_spin_screen.h"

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

void TriggerAnimations::ShowroomCinematic()
{
    garage::ShowroomManager::Required().Cinematic(false);
}

void TriggerAnimations::FinishStartAnimation()
{
    preloaderManager->FinishAnimation();
}

void TriggerAnimations::PlayAnimationSound()
{
    preloaderManager->PlayAnimationSound();
}

void TriggerAnimations::HideLuckyWheelWinText()
{
    Self().GetComponentInParent<menu::LuckyWheelSpinScreen>()->HideWinHolderText();
}

void TriggerAnimations::FinishWheelAnimation()
{
    Self().GetComponentInParent<menu::LuckyWheelSpinScreen>()->FinishAnimation();
}

}  // namespace core
