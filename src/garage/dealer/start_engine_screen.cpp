/*
 * Lets the throttle button drive the engine of the car on the stage and shows the resulting revs.
 * Init starts the engine through ShowroomManager, and the way out leads through an interstitial,
 * whose callback stops the engine and brings the main views back.
 */
#include "cars/scene/vehicle_controller.h"
#include "core/ads/ads_manager.h"
#include "core/buttons/brask_button.h"
#include "core/buttons/brask_controller_button.h"
#include "core/screens/view_componenet.h"
#include "engine/ui/text.h"
#include "garage/dealer/showroom_manager.h"
#include "garage/stage/car_stage.h"

namespace garage {

/// Lets the player rev the engine of the car on show.
class StartEngineScreen : public core::ViewComponenet {
public:
    void Init() override;
    void OnBackButtonClicked() override;

private:
    void OnEnable() override;
    void OnThrottleButtonClicked(float value);
    void OnCompleteWatchAd(bool shown);

    engine::Ref<CarStage> carStage;
    engine::Ref<core::BraskButton> backButton;
    engine::Ref<core::BraskControllerButton> throttleButton;
    ui::Image revCounter;
    ui::Text rpmText;

    SCENE_FIELDS(carStage, backButton, throttleButton, revCounter, rpmText)
};

REGISTER_COMPONENT(StartEngineScreen);

void StartEngineScreen::Init()
{
    ShowroomManager::Required().InstantiateEngineSound();
}

void StartEngineScreen::OnEnable()
{
    backButton->Listen(this, &StartEngineScreen::OnBackButtonClicked);
    throttleButton->AddListener(
        {WhileEnabled(), [this](float value) { OnThrottleButtonClicked(value); }});
}

void StartEngineScreen::OnThrottleButtonClicked(float value)
{
    constexpr int kRpmStep = 50;
    // The top bar's back may take the car off the stage while this screen is still closing.
    if (!carStage->HasVehicle()) return;
    cars::VehicleController& car = carStage->Vehicle();
    car.Input().throttle = value;

    // The dial is refreshed from this callback alone, so it moves only as often as the button
    // reports a value.
    const float rpm = car.Simulation().Rpm();
    // The fill is the share of the rev limit: 3500 of 7000 fills half.
    revCounter.SetFill(rpm / car.Settings().engine.revLimiterRpm);
    // Integer division rounds down to steps of 50, which steadies the last digits: 3478 / 50 is
    // 69, shown as 3450.
    rpmText.SetText(std::to_string(static_cast<int>(rpm) / kRpmStep * kRpmStep));
}

void StartEngineScreen::OnBackButtonClicked()
{
    core::Ads().ShowInterstitial({this, &StartEngineScreen::OnCompleteWatchAd});
}

// The screen closes whether or not an ad was shown, so the result is ignored.
void StartEngineScreen::OnCompleteWatchAd(bool)
{
    ShowroomManager& showroom = ShowroomManager::Required();
    showroom.StopEngineSound();
    Hide();
    showroom.ShowMainViews(true);
}

}  // namespace garage
