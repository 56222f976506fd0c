#pragma once

#include "core/buttons/buy_buttons.h"
#include "core/screens/view_componenet.h"

namespace garage {

class CarButtonStrip;
class CarFacts;

/// The dealer's list of the cars of one category. It opens on the car that is on the stage.
class ShowroomCarsPresentation : public core::ViewComponenet {
public:
    using ViewComponenet::Show;

    void Init() override;
    void Show() override;

private:
    void OnEnable() override;
    void BuildStrip();
    void ShowSelectedCar();
    void ShowBuyArea();
    void OnCarButtonsClicked(int index);
    void OnStartEngineButtonClicked();

    engine::Ref<CarButtonStrip> carStrip;
    engine::Ref<CarFacts> carFacts;
    engine::Ref<core::BraskButton> previewButton;
    engine::Ref<core::BraskButton> moreInfoButton;
    engine::Ref<core::BraskButton> testDriveButton;
    engine::Ref<core::BraskButton> startEngineButton;
    engine::Ref<core::BuyButton> buyButton;
    ui::Text noBuyText;

    SCENE_FIELDS(carStrip, carFacts, previewButton, moreInfoButton, testDriveButton,
                 startEngineButton, buyButton, noBuyText)
};

}  // namespace garage
