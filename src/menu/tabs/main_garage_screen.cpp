/*
 * Routes the buttons of the garage tab either to another scene or to a view laid over the hub.
 * Choices that must outlive a scene load travel through the stored preferences, so keys are
 * written or deleted before the load is asked for. The dyno is the exception: it stays in the hub,
 * takes the place of the tab and borrows the back button of the top bar until it is closed.
 */
#include "cars/model/checks/check_condition.h"
#include "core/model/cars.h"
#include "core/model/go_back_to_shoroom.h"
#include "core/model/scene_names.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "garage/model/views.h"
#include "menu/bars/main_top_bar.h"
#include "menu/hub/main_manager.h"

namespace menu {

using core::SceneNames;
using core::Views;

namespace {

/// What the customisation scene opens on.
enum class Customisation { Tune, Paint };

void OpenCustomisation(Customisation kind)
{
    // A test drive that was abandoned has left this behind, and it would open tuning.
    engine::Prefs().DeleteKey(core::kGoBackToTuneKey);
    // The choice crosses the scene load as a number, Tune as 0 and Paint as 1, so reordering the
    // enumerators changes what is stored.
    engine::Prefs().SetInt("MultipleGarage", static_cast<int>(kind));
    engine::scenes::Load(SceneNames::MULTIPLE_GARAGE);
}

}  // namespace

/// The garage tab: the way to the dyno and to the scenes in which cars are bought and worked on.
class MainGarageScreen : public core::ViewComponenet {
private:
    void OnEnable() override
    {
        dynoButton->Listen(this, &MainGarageScreen::OnDynoButtonClicked);
        tuneButton->Listen(this, &MainGarageScreen::OnTuneButtonClicked);
        paintButton->Listen(this, &MainGarageScreen::OnPaintButtonClicked);
        showroomButton->Listen(this, &MainGarageScreen::OnShowroomButtonClicked);
        upgradeButton->Listen(this, &MainGarageScreen::OnUpgradeButtonClicked);
        changeCarButton->Listen(this, &MainGarageScreen::OnChangeCarButtonClicked);
        buildYourCarButton->Listen(this, &MainGarageScreen::OnBuildYourCarButtonClicked);
    }

    void OnDynoButtonClicked()
    {
        MainManager::HideTab(viewName);
        Views().Show(garage::views::Dyno);
        // The back button now leads to CloseDyno, which has to undo both steps above.
        MainTopBar::Get().AdBackButtonFunction({this, &MainGarageScreen::CloseDyno});
    }

    void CloseDyno()
    {
        MainManager::ShowTab(viewName);
        Views().Hide(garage::views::Dyno);
        // Resets the bar without a callback, the counterpart of the handler set on opening.
        MainTopBar::Get().ChangeTopLeftButtons(false, nullptr);
    }

    void OnTuneButtonClicked() { OpenCustomisation(Customisation::Tune); }

    void OnPaintButtonClicked()
    {
        // Tested before OpenCustomisation, so a refused press leaves the preferences and the scene
        // as they were.
        if (cars::CheckCondition::CheckBossCar(core::Player().GetCars().GetCarName())) {
            return core::ShowToast("This car is unique and cannot be modified!");
        }
        OpenCustomisation(Customisation::Paint);
    }

    void OnShowroomButtonClicked()
    {
        // Both keys go before the load, so the showroom does not start with values stored by an
        // earlier visit.
        engine::Prefs().DeleteKey(core::GoBackToShoroom::kPreferenceKey);
        engine::Prefs().DeleteKey(core::kGoBackToTuneKey);
        engine::scenes::Load(SceneNames::SHOWROOM);
    }

    void OnUpgradeButtonClicked() { engine::scenes::Load(SceneNames::UPGRADE_CAR); }
    void OnChangeCarButtonClicked() { engine::scenes::Load(SceneNames::CHANGE_CAR); }
    void OnBuildYourCarButtonClicked() { Views().Show(core::views::CoomingSoonPopup); }

    // OnEnable dereferences all seven buttons without a null test, so they must be bound before
    // the tab is enabled.
    engine::Ref<core::BraskButton> dynoButton;
    engine::Ref<core::BraskButton> tuneButton;
    engine::Ref<core::BraskButton> showroomButton;
    engine::Ref<core::BraskButton> changeCarButton;
    engine::Ref<core::BraskButton> upgradeButton;
    engine::Ref<core::BraskButton> paintButton;
    engine::Ref<core::BraskButton> buildYourCarButton;

    SCENE_FIELDS(dynoButton, tuneButton, showroomButton, changeCarButton, upgradeButton,
                 paintButton, buildYourCarButton)
};

REGISTER_COMPONENT(MainGarageScreen);

}  // namespace menu
