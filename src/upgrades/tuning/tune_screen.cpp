/*
 * Gives the tuning screens their shared cycle: fill the sliders, take over the back button, reset
 * on request, and save on leaving.
 */
#include "upgrades/tuning/tune_screen.h"

#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "upgrades/customisation/customisation_scene.h"
#include "upgrades/model/views.h"

namespace upgrades {

REGISTER_COMPONENT(TuneScreen);

void TuneScreen::Init()
{
    Asign();
    CustomisationScene::Required().TakeBackButton({this, &TuneScreen::OnBackButtonClickedHandler});
}

void TuneScreen::OnEnable()
{
    resetButton->Listen(this, &TuneScreen::OnResetButtonClicked);
}

void TuneScreen::OnResetButtonClicked()
{
    Reset();
    // Filling again shows the reset values, which `Reset` itself doesn't put on the sliders.
    Asign();
}

void TuneScreen::OnBackButtonClickedHandler()
{
    CustomisationScene& scene = CustomisationScene::Required();
    scene.ShowHideTestDriveButton(false);
    core::Views().Show(upgrades::views::Select_Tune_Category);
    Hide();
    core::Player().Save({"Cars"});
    // Returns the back button to the scene, undoing the `TakeBackButton` of `Init`.
    scene.AsignBackButton();
}

}  // namespace upgrades
