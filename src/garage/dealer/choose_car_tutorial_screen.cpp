/*
 * Runs the tutorial's car choice. `Init` loads the tutorial category into the showroom, fills the
 * strip from it and selects the first car, and later taps take the same path. The selected car is
 * kept by `ShowroomManager`, so the start button passes no index on.
 */
#include "core/player/player_manager.h"
#include "core/screens/view_componenet.h"
#include "garage/dealer/showroom_manager.h"
#include "garage/stage/car_button_strip.h"
#include "garage/stage/car_facts.h"
#include "race/hud/interaction.h"

namespace garage {

/// The tutorial's visit to the dealer: the player picks one of a few cars and gets it for free.
class ChooseCarTutorialScreen : public core::ViewComponenet {
public:
    using ViewComponenet::Show;

    void Init() override;
    void Show() override;

private:
    void OnEnable() override;
    void OnCarButtonsClicked(int index);
    void OnStartButtonClicked();

    engine::Ref<race::AvatarInteraction> hintBuyCar;
    engine::Ref<race::AvatarInteraction> hintBoughtCar;
    engine::Ref<CarButtonStrip> carStrip;
    engine::Ref<CarFacts> carFacts;
    engine::Ref<core::BraskButton> startButton;

    SCENE_FIELDS(hintBuyCar, hintBoughtCar, carStrip, carFacts, startButton)
};

REGISTER_COMPONENT(ChooseCarTutorialScreen);

void ChooseCarTutorialScreen::OnEnable()
{
    startButton->Listen(this, &ChooseCarTutorialScreen::OnStartButtonClicked);
}

void ChooseCarTutorialScreen::Init()
{
    ShowroomManager& showroom = ShowroomManager::Required();
    // Sets the category first, because the count, names and pictures below are those of the
    // current category.
    showroom.InstantiateCar(cars::CarType::Tutorial, 0);
    carStrip->Clear();
    for (int i = 0, count = showroom.GetNumberOfCars(); i < count; ++i) {
        carStrip->Add(showroom.GetCarName(i), "Free", "Items/Gift")
            .SetData(i, showroom.GetCarSprite(i),
                     {this, &ChooseCarTutorialScreen::OnCarButtonsClicked});
    }
    // Uses the click handler for the first choice, so the mark, the stage and the facts agree from
    // the start. It needs at least one car in the category.
    OnCarButtonsClicked(0);
}

void ChooseCarTutorialScreen::Show()
{
    ViewComponenet::Show();
    hintBuyCar->ShowForHint();
}

void ChooseCarTutorialScreen::OnCarButtonsClicked(int index)
{
    ShowroomManager& showroom = ShowroomManager::Required();
    carStrip->MarkSelected(index);
    // Comes before the facts, as `GetCarName` without an index refers to the car now selected.
    showroom.InstantiateCarForSelectCar(index);
    carFacts->Show(showroom, showroom.GetCarName());
}

void ChooseCarTutorialScreen::OnStartButtonClicked()
{
    // Set before the cinematic starts, so that whatever follows from it can already see the choice
    // was made in the tutorial.
    core::Player().chooseCarTutorial = true;
    hintBuyCar->HideForHint();
    hintBoughtCar->ShowForHint();
    Hide();
    ShowroomManager::Required().Cinematic(true);
}

}  // namespace garage
