#include "cars/checks/check.h"
#include "cars/checks/check_condition.h"
#include "core/audio/audio_manager.h"
#include "core/buttons/brask_button.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"

namespace menu {

using core::ViewNameType;
using core::Views;

namespace {

constexpr float kLeastStake = 300;  ///< Zeda Rezaz.

bool IsCarFitToRace()
{
    return cars::CheckCondition::CheckFuell() && cars::CheckCondition::CheckCarDamage();
}

}  // namespace

/// The online tab: a quick race against a stranger, or a party with friends.
class MainMultiplayerScreen : public core::ViewComponenet {
private:
    void OnEnable() override
    {
        quickRaceButton->Listen(this, &MainMultiplayerScreen::OnQuickRaceButtonClicked);
        friendsButton->Listen(this, &MainMultiplayerScreen::OnFriendsButtonClicked);
    }

    void OnQuickRaceButtonClicked()
    {
        if (!IsCarFitToRace()) return;
        if (!cars::Check::CheckCurrency(core::BuyType::Coins, kLeastStake)) {
            core::ShowToast("You need a minimum of 300 Zeda Rezaz in your account!");
            return core::Audio().PlaySFX(core::SFXType::Error);
        }
        core::Audio().PlaySFX(core::SFXType::ClickNormal);
        Views().Show(ViewNameType::CoomingSoonPopup);
    }

    void OnFriendsButtonClicked()
    {
        if (!IsCarFitToRace()) return;
        core::Audio().PlaySFX(core::SFXType::ClickNormal);
        Views().Show(ViewNameType::CoomingSoonPopup);
    }

    engine::Ref<core::BraskButton> quickRaceButton;
    engine::Ref<core::BraskButton> friendsButton;

    SCENE_FIELDS(quickRaceButton, friendsButton)
};

REGISTER_COMPONENT(MainMultiplayerScreen);

}  // namespace menu
