#include "garage/dealer/showroom_top_bar.h"

#include "core/model/cars.h"
#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "garage/dealer/showroom_manager.h"
#include "race/model/race_builder.h"

namespace garage {

REGISTER_COMPONENT(ShowroomTopBar);

using core::Player;
using core::UIViewHelper;
using core::ViewCategoryType;
using core::ViewNameType;
using core::Views;

ShowroomTopBar& ShowroomTopBar::Find()
{
    return *Views().GetView<ShowroomTopBar>(ViewNameType::Top_Bar);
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
    if (!Player().GetProfile().tutorialComplete ||
        UIViewHelper::IsViewVisible(ViewCategoryType::Refill, ViewNameType::RefillMain) ||
        UIViewHelper::IsViewVisible(ViewCategoryType::Main, ViewNameType::Parking)) {
        return;
    }
    isCarInfoHolderVisible = carInfoHolder->Self().ActiveSelf();
    titleBeforeParking = textTitleObj.GetText();
    Views().Show(ViewNameType::Parking);
    ShowHideContainerMiddle(false, "Parking Lots");
}

void ShowroomTopBar::OnBackButtonClicked()
{
    if (UIViewHelper::IsViewVisible(ViewCategoryType::Main, ViewNameType::Parking)) {
        Views().Hide(ViewNameType::Parking);
        return ShowHideContainerMiddle(isCarInfoHolderVisible, titleBeforeParking);
    }
    if (UIViewHelper::IsViewVisible(ViewCategoryType::Shared, ViewNameType::All_Info)) {
        return Views().Hide(ViewNameType::All_Info);
    }
    ShowroomManager& showroom = ShowroomManager::Required();
    if (!Views().GetView(ViewNameType::Showroom_Cars_Presentation)->IsActive()) {
        return showroom.LoadScene(core::SceneNames::MAIN_SCENE);
    }
    Views().Hide(ViewNameType::Showroom_Cars_Presentation);
    Views().Show(ViewNameType::Select_Car_Category);
    ShowHideContainerMiddle(false, "Showroom");
    showroom.DestroyCar();
}

}  // namespace garage
