/*
 * Edits the gear ratios and final drive through the scene's tuner, which holds a working copy and
 * applies it to the vehicle. A slider change goes to the tuner first, and then the texts are
 * rebuilt from the speeds that result. The copy reaches the owned car when the player goes back,
 * just before the save.
 */
#include "base/number_format.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "upgrades/tuning/tune_operations.h"
#include "upgrades/tuning/tune_screen.h"

namespace upgrades {

/// The slider of one forward gear, with the speed that the gear reaches.
class ContainerGear : public engine::Component {
public:
    /// `position` is the gear's place in the gear list; `onChange` runs after each new ratio.
    void SetData(int position, float value, base::Callback<> onChange)
    {
        // Position and callback are stored before the slider moves, because its handler uses both
        // and may run during `SetValue`.
        gear = position;
        changed = std::move(onChange);
        slider.SetValue(value);
        Self().SetActive(true);
    }

    void UpdateText() const
    {
        const cars::GearSpeed speed = TuneOperations::Current().GearboxTopSpeedGear(gear);
        // Turns a list position into the number that players know: `kFirstGearIndex` is shown as 1
        // and `kFirstGearIndex + 2` as 3.
        gearDescriptionText.SetText(speed.GearText(gear - cars::kFirstGearIndex + 1));
    }

private:
    void OnBound() override
    {
        slider.SetRange(cars::kLeastGearRatio, cars::kMostGearRatio);
        slider.OnValueChanged().Add({this, &ContainerGear::OnSliderValueChange});
    }

    void OnSliderValueChange(float value)
    {
        TuneOperations::Current().ChangeGearboxValue(value, gear);
        // The callback refreshes the texts, so it must follow the change; the speeds are worked
        // out from the vehicle's settings.
        changed();
    }

    ui::Text gearDescriptionText;
    ui::Slider slider;
    int gear = cars::kFirstGearIndex;
    base::Callback<> changed;

    SCENE_FIELDS(gearDescriptionText, slider)
};

/// Tunes each gear's ratio and the final drive.
class TuneGearboxScreen : public TuneScreen {
private:
    void OnBound() override
    {
        finalDriveSlider.SetRange(cars::kFinalDriveRange.least, cars::kFinalDriveRange.most);
        finalDriveSlider.OnValueChanged().Add(
            {this, &TuneGearboxScreen::OnChangeFinalDriveSliderValue});
    }

    void Asign() override
    {
        // A copy on purpose: moving a slider can write into the tuner's own set while this loop is
        // still reading.
        const cars::GearboxSwap set = TuneOperations::Current().CurrentGearboxSwap();
        // Rows are matched to gears from `kFirstGearIndex` on, and earlier entries of the list get
        // no row. With `kFirstGearIndex + 5` entries and six rows, five rows are filled and the
        // sixth is hidden.
        for (int gear = cars::kFirstGearIndex; const auto& row : containerGears) {
            if (gear < std::ssize(set.gears)) {
                row->SetData(gear, set.gears[gear], {this, &TuneGearboxScreen::UpdateTexts});
            } else {
                row->Self().SetActive(false);
            }
            ++gear;
        }
        finalDriveSlider.SetValue(set.finalDrive);
        UpdateTexts();
    }

    void UpdateTexts()
    {
        const TuneOperations& tuner = TuneOperations::Current();
        const cars::GearboxSwap& set = tuner.CurrentGearboxSwap();
        for (const auto& row : containerGears) {
            // A hidden row may hold a position that this gearbox doesn't have, so it is passed
            // over.
            if (row->Self().ActiveSelf()) row->UpdateText();
        }
        // The last entry is the highest gear: in a list of 7 entries that is position 6.
        const int topGear = static_cast<int>(set.gears.size()) - 1;
        maxSpeedText.SetText(tuner.GearboxTopSpeedGear(topGear).MaxSpeedText());
        finalDriveText.SetText("Final Drive: " + base::FormatFixed(set.finalDrive, 0));
    }

    void OnChangeFinalDriveSliderValue(float value)
    {
        // The final drive affects the speed in every gear, so all the texts are rewritten.
        TuneOperations::Current().ChangeFinalDrive(value);
        UpdateTexts();
    }

    // Acts on the tuner's copy; the owned car gets the ratios when the player goes back.
    void Reset() override { TuneOperations::Current().ResetGearbox(); }

    void OnBackButtonClickedHandler() override
    {
        // Must come before the base handler, which saves the cars. In the other order the save
        // would miss the new ratios.
        core::Player().GetCars().UpdateGearboxSwapValues(
            TuneOperations::Current().CurrentGearboxSwap());
        TuneScreen::OnBackButtonClickedHandler();
    }

    ui::Text finalDriveText;
    ui::Text maxSpeedText;
    ui::Slider finalDriveSlider;
    std::vector<engine::Ref<ContainerGear>> containerGears;

    SCENE_FIELDS(finalDriveText, maxSpeedText, finalDriveSlider, containerGears)
};

REGISTER_COMPONENT(ContainerGear);
REGISTER_COMPONENT(TuneGearboxScreen);

}  // namespace upgrades
