/*
 * Declares the home tab, which keeps track of the screen it opened last so that one back handler
 * can serve them all. Init fills the texts, the car and the offers, and OnEnable connects the
 * buttons. The scene supplies the widgets through the field list at the end.
 */
#pragma once

#include "core/buttons/brask_button.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {
// Both appear here just inside Ref, so a declaration is enough; code that calls their methods
// needs the full headers.
class CarInfoHolder;
class Timer;
}  // namespace core

namespace menu {

/// The home tab: the player and their car, among the ways to the career and the free rewards.
class MainHomeScreen : public core::ViewComponenet {
public:
    void Init() override;

    /// Opens a screen in place of the tab, which the back button brings back.
    void ChangeScreen(core::ViewNameType viewToShow);
    void OnCareerButtonClicked();
    void OnLuckyWheelButtonClicked();
    void OnAdOfferButtonClicked();

private:
    void OnEnable() override;
    // Lets the badge appear while the tab is open, as soon as a reward falls due.
    void OnUpdate() override { CheckGameReward(); }
    void OnCloseButtonClicked();
    void OnInventoryButtonClicked();
    void OnProfileButtonClicked();
    void OnGameRewardButtonClicked();
    void OnSocialClubButtonClicked();
    void SocialClubHelper();
    void OnQuestButtonClicked();
    void OnDailyRewardButtonClicked();

    void CheckAdOfferTimer();
    void CheckIfHasAdOffer();
    void CheckGameReward();

    ui::Text careerPercentageText;
    ui::Image careerBar;
    engine::Ref<core::CarInfoHolder> heroCar;
    ui::Text playerNameText;
    engine::Ref<core::Timer> adOfferTimer;
    engine::Ref<core::BraskButton> inventoryButton;
    engine::Ref<core::BraskButton> socialClubButton;
    engine::Ref<core::BraskButton> adOfferButton;
    engine::Ref<core::BraskButton> profileButton;
    engine::Ref<core::BraskButton> luckyWheelButton;
    engine::Ref<core::BraskButton> questButton;
    engine::Ref<core::BraskButton> careerButton;
    engine::Ref<core::BraskButton> gameRewardButton;
    engine::Ref<core::BraskButton> dailyRewardButton;
    // Takes the place of adOfferButton when the ad offer has no steps left.
    engine::Object joinDiscordButtonObj;
    engine::Object freePrizeBadge;
    engine::Object gameTimeRewardBadge;
    // Stays at None until the first ChangeScreen, and keeps its value after that screen is closed.
    core::ViewNameType screen = core::views::None;  ///< The last one opened.

    SCENE_FIELDS(careerPercentageText, careerBar, heroCar, playerNameText, adOfferTimer,
                 inventoryButton, socialClubButton, adOfferButton, profileButton, luckyWheelButton,
                 questButton, careerButton, gameRewardButton, dailyRewardButton,
                 joinDiscordButtonObj, freePrizeBadge, gameTimeRewardBadge)
};

}  // namespace menu
