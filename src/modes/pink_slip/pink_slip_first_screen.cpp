/*
 * Offers a choice of race length for the pink slip mode and warns when the current car has no
 * licence. Filling the screen sets the title, picks a random length and shows or hides the
 * warning, which is a view of its own. Continue asks the main race screen to switch to the
 * comparison. One flag, set by that click and read on hiding, tells the two ways of leaving apart.
 */
#include "core/buttons/brask_button.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "menu/bars/main_top_bar.h"
#include "menu/model/views.h"
#include "menu/tabs/main_race_screen.h"
#include "modes/model/views.h"
#include "modes/widgets/choice_row.h"

namespace modes {

/// Offers the lengths, and warns of a car without a licence. The mode has no race yet, so
/// nothing opens it.
class PinkSlipFirstScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Hide;

    void Init() override;
    void Hide() override;

private:
    void OnEnable() override;
    void OnContinueButtonClicked();

    engine::Ref<core::BraskButton> continueButton;
    engine::Ref<ChoiceRow> distanceButtons;
    bool pressOnContinue = false;  ///< The screen is being left for the comparison.

    SCENE_FIELDS(continueButton, distanceButtons)
};

REGISTER_COMPONENT(PinkSlipFirstScreen);

namespace {

constexpr const char* kTitle = "Pink Slip Race";

void ShowLicenseWarning(bool show)
{
    core::UIViewHelper::ShowHideView(core::ViewCategoryType::PinkSlip,
                                     modes::views::PinkSlipBuyLicense, show);
}

}  // namespace

void PinkSlipFirstScreen::Init()
{
    // A flag left set by an earlier visit would make the next Hide skip the top bar.
    pressOnContinue = false;
    ShowLicenseWarning(!core::Player().GetCars().GetCurrentCar().license);
    distanceButtons->SelectRandom();
    menu::MainTopBar::Get().ChangeMiddle(kTitle);
}

void PinkSlipFirstScreen::Hide()
{
    ViewComponenet::Hide();
    if (!pressOnContinue) {
        menu::MainTopBar::Get().ChangeMiddle(menu::MainTopBar::SubViews::Middle, kTitle);
    }
    // Runs on both ways out, as the warning is shown separately from this screen.
    ShowLicenseWarning(false);
}

void PinkSlipFirstScreen::OnEnable()
{
    continueButton->Listen(this, &PinkSlipFirstScreen::OnContinueButtonClicked);
}

void PinkSlipFirstScreen::OnContinueButtonClicked()
{
    // Set before the change of screen, so that a Hide during it already sees the flag.
    pressOnContinue = true;
    core::Views()
        .GetView<menu::MainRaceScreen>(menu::views::Main_Race)
        ->ChangeScreen(modes::views::PinkSlipSecondScreen, "");
}

}  // namespace modes
