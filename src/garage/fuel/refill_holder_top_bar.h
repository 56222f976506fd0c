#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "core/widgets/timer.h"
#include "engine/ui/animation.h"

namespace garage {

/// The top bar's fuel gauge. It also runs the free refill of the car that it shows.
class RefillHolderTopBar : public core::Timer {
public:
    const std::string& CarVIN() const { return carVIN; }
    /// Shows that car, after crediting it the fuel that has come due.
    void SetCarVIN(std::string vin);

    /// The free refill has been brought up to date.
    base::Event<> timerChecked;

private:
    void OnEnable() override { CheckTimer(); }
    void OnApplicationPause(bool paused) override;

    void SetData();
    void CheckTimer();
    void SetAmountText();
    void ShowTimer(bool shown);
    void FinishTimer();

    ui::Text amountText;
    ui::Image gasIamge;
    ui::Feedback amounteTextFeel;
    std::vector<ui::Sprite> gasSprites;  ///< For a combustion engine, and for an electric one.
    std::string carVIN;
    base::Color normalColor = base::Color::Bytes(159, 221, 9);
    base::Color premiumColor = base::Color::Bytes(6, 153, 255);  ///< Worn by race fuel.
    base::Color raceColor = base::Color::Bytes(83, 18, 241);     ///< Worn by premium fuel.

    SCENE_FIELDS(amountText, gasIamge, amounteTextFeel, gasSprites)
    OPTIONAL_SCENE_FIELDS(normalColor, premiumColor, raceColor)
};

}  // namespace garage
