#pragma once

#include "core/buttons/brask_button.h"
#include "core/cards/car_info_holder.h"
#include "core/screens/view_componenet.h"
#include "core/widgets/counting_numbers.h"

namespace core {

/// The base of every top bar: both balances, the back button and the summary of a car.
class TopBar : public ViewComponenet {
public:
    /// Writes both balances.
    void Init() override;

    void UpdateMiddle(std::string_view carName, std::string_view powerPerTone,
                      std::string_view carPoints, std::string_view carClass,
                      const ui::Sprite& carSprite);
    void UpdateMiddle(std::string_view carPoints, std::string_view powerPerTone,
                      std::string_view carClass);
    /// Fills the card from the equipped car and shows the bar.
    void UpdateMiddleAndShow();

    void HideButtonOnTutorial() { backButton->Self().SetActive(false); }
    void DisableEnableBackButton(bool action) { backButton->MakeInteractable(action); }

    /// Takes Zeda Rezaz (`coins`) or Duzir Eridi and counts the figure down; it neither checks the
    /// balance nor saves.
    void Pay(bool coins, float amount);
    CountingNumbers& CoinsCounting() const { return *coinsCounting; }
    CountingNumbers& BraskCoinsCounting() const { return *braskCoinsCounting; }
    CarInfoHolder& GetCarInfoHolder() const { return *carInfoHolder; }

    /// For the derived bars to set and run.
    base::Callback<> onBackButtonClicked;

protected:
    void OnEnable() override;

    ui::Text coinsText;
    ui::Text braskCoinsText;
    ui::Text carNameText;
    ui::Text carPointText;
    ui::Text powerPerToneText;
    ui::Text carClassText;
    engine::Ref<BraskButton> backButton;
    ui::Image carImage;
    ui::Image classBackgroundImage;
    engine::Ref<CountingNumbers> coinsCounting;
    engine::Ref<CountingNumbers> braskCoinsCounting;
    engine::Ref<CarInfoHolder> carInfoHolder;

private:
    SCENE_FIELDS(coinsText, braskCoinsText, carPointText, powerPerToneText, carClassText,
                 backButton, carImage, classBackgroundImage, coinsCounting, braskCoinsCounting,
                 carInfoHolder)
    OPTIONAL_SCENE_FIELDS(carNameText)
};

/// The top bar of the customisation garage, whose screens decide what going back means.
class MultipleGarageTopBar : public TopBar {
public:
    void OnBackButtonClicked() override { onBack(); }

    base::Callback<> onBack;
};

}  // namespace core
