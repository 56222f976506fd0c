/*
 * Fills the dealer's top bar and decides where its back button leads. The middle holds either a
 * title or the car card, and ShowHideContainerMiddle switches between them. Opening the parking
 * screen saves what the middle showed, and going back restores it.
 */
#include "garage/dealer/showroom_top_bar.h"

#include "core/model/cars.h"
#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/model/views.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "garage/dealer/showroom_manager.h"
#include "garage/model/views.h"
#include "race/model/race_builder.h"

namespace garage {

REGISTER_COMPONENT(ShowroomTopBar);

using core::Player;
using core::UIViewHelper;
using core::ViewCategoryType;
using core::Views;

ShowroomTopBar& ShowroomTopBar::Find()
{
    return *Views().GetView<ShowroomTopBar>(core::views::Top_Bar);
}

void ShowroomTopBar::OnEnable()
{
    TopBar::OnEnable();
    parkingLotsButton->Listen(this, &ShowroomTopBar::OnParkingSpotsButtonClicked);
}

void ShowroomTopBar::OnCreate()
{
    const bool dailyBattle = race::RaceBuilder::gameType == core::GameType::DailyBattle;
    ShowHideContainerMiddle(false, dailyBattle ? "Daily Battle" : "Showroom");
    perfectLaunchText.Parent().SetActive(dailyBattle);
    UpdatePerfectLaunchText();
    UpdateParkingLotsText();
}

void ShowroomTopBar::Show()
{
    TopBar::Show();
    if (!Player().GetProfile().tutorialComplete) HideButtonOnTutorial();
}

void ShowroomTopBar::ShowHideContainerMiddle(bool action, std::string_view textTitle)
{
    // The text is stored even while the card hides it, so OnParkingSpotsButtonClicked can read it
    // back later.
    textTitleObj.SetText(textTitle);
    textTitleObj.SetActive(!action);
    carInfoHolder->Self().SetActive(action);
}

void ShowroomTopBar::UpdateParkingLotsText()
{
    garageSpotText.SetText(
        fmt::format("{}/{}", Player().GetCars().Count(), Player().GetProfile().garageSpot));
    garageSpotTextFeel.Play();
}

void ShowroomTopBar::UpdatePerfectLaunchText()
{
    perfectLaunchText.SetText(std::to_string(Player().GetProfile().perfectLaunch));
    perfectLaunchTextFeel.Play();
}

void ShowroomTopBar::OnParkingSpotsButtonClicked()
{
    // With the parking screen already open, another press would save "Parking Lots" as the title
    // to restore, so it is ignored.
    if (!Player().GetProfile().tutorialComplete ||
        UIViewHelper::IsViewVisible(ViewCategoryType::Refill, garage::views::RefillMain) ||
        UIViewHelper::IsViewVisible(ViewCategoryType::Main, garage::views::Parking)) {
        return;
    }
    // Both values must be read before ShowHideContainerMiddle below replaces them.
    isCarInfoHolderVisible = carInfoHolder->Self().ActiveSelf();
    titleBeforeParking = textTitleObj.GetText();
    Views().Show(garage::views::Parking);
    ShowHideContainerMiddle(false, "Parking Lots");
}

void ShowroomTopBar::OnBackButtonClicked()
{
    // The checks run from the top layer down, and one press undoes one layer: parking, then the
    // info view, then the car list, then the scene itself.
    if (UIViewHelper::IsViewVisible(ViewCategoryType::Main, garage::views::Parking)) {
        Views().Hide(garage::views::Parking);
        return ShowHideContainerMiddle(isCarInfoHolderVisible, titleBeforeParking);
    }
    if (UIViewHelper::IsViewVisible(ViewCategoryType::Shared, core::views::All_Info)) {
        return Views().Hide(core::views::All_Info);
    }
    ShowroomManager& showroom = ShowroomManager::Required();
    if (!Views().GetView(garage::views::Showroom_Cars_Presentation)->IsActive()) {
        return showroom.LoadScene(core::SceneNames::MAIN_SCENE);
    }
    Views().Hide(garage::views::Showroom_Cars_Presentation);
    Views().Show(garage::views::Select_Car_Category);
    ShowHideContainerMiddle(false, "Showroom");
    // This empties the stage only; the manager keeps its currentCar, so CurrentCar() still
    // answers.
    showroom.DestroyCar();
}

}  // namespace garage
