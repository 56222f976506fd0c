/*
 * Declares the wheel's slots and the screen that spins them. The screen keeps the drawn engine,
 * the winning slot and the free-spin flag as members, because a spin stretches over a coroutine
 * and animation cues rather than one call. The scene reaches back into it through the methods
 * listed under SCENE_OPERATIONS.
 */
#pragma once

#include <vector>

#include "core/buttons/brask_button.h"
#include "core/screens/view_componenet.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace cars {
struct EngineSwap;
}
namespace core {
class Timer;
}

namespace menu {

/// One slot of the wheel.
class EngineWheelHolder : public engine::Component {
public:
    void SetData(const ui::Sprite& sprite, std::string_view title);
    // The picture stays, and the next SetData shows the name again.
    void HideEngineNameText() { engineNameText.SetActive(false); }

private:
    ui::Text engineNameText;
    ui::Image engineImage;

    SCENE_FIELDS(engineNameText, engineImage)
};

/// The wheel that gives away swap engines, for a ticket or once a day for an ad.
class LuckyWheelSpinScreen : public core::ViewComponenet {
public:
    void Init() override;

    /// The two cues at the end of the wheel's animation.
    void HideLuckyWheelWinText() { holders.at(winPlace)->HideEngineNameText(); }
    void FinishWheelAnimation();

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowPrice();
    void OnSpinButtonClicked();
    void OnInfoButtonClicked();
    void CompleteWatchAd();
    void StartWheelAnim();
    engine::Routine Flicker();
    void ShowRandomEngines();
    void HideEngineNames();
    void SetSpinning(bool spinning);
    void PlayEffect(std::string path);

    ui::Text ticketsNumberText;
    ui::Text engineNameText;
    ui::Image winEngineImage;
    engine::Object timerInfoTextObj;
    engine::Ref<core::Timer> timer;
    engine::Ref<core::BraskButton> spinButton;
    engine::Ref<core::BraskButton> infoButton;
    ui::Animator wheelAnimator;
    engine::Object ticketPriceObj;
    engine::Object freeSpinObj;
    // Indexed by winPlace through at(), which throws if the layout supplies too few slots.
    std::vector<engine::Ref<EngineWheelHolder>> holders;
    engine::AudioSource sounds;
    int winPlace = 0;
    // Set by ShowPrice and read at the click, so the button acts on the price last shown.
    bool freeSpin = false;
    // Not owned, and null until the first spin. FinishWheelAnimation dereferences it, so the
    // engine has to outlive the animation.
    const cars::EngineSwap* winEngine = nullptr;

    SCENE_FIELDS(ticketsNumberText, engineNameText, winEngineImage, timerInfoTextObj, timer,
                 spinButton, infoButton, wheelAnimator, ticketPriceObj, freeSpinObj, holders)
    SCENE_OPERATIONS(PlayEffect, HideLuckyWheelWinText, FinishWheelAnimation)
};

}  // namespace menu
