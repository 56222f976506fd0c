// The suspension and differential screens, whose sliders edit the owned car's own records.

#include "base/number_format.h"
#include "cars/model/car_assets.h"
#include "cars/model/car_definition.h"
#include "cars/model/get_car_values.h"
#include "core/model/cars.h"
#include "core/model/repetitive_text.h"
#include "core/player/player_manager.h"
#include "core/popups/base_brask_popup.h"
#include "core/screens/ui_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"
#include "upgrades/tuning/tune_operations.h"
#include "upgrades/tuning/tune_screen.h"

namespace upgrades {
namespace {

using cars::ValueType;

// A live reference to the player's cars: edits to the tunes taken from it change the owned car at
// once, and the save comes later, when the screen is left.
core::Cars& Owned()
{
    return core::Player().GetCars();
}

/// The model's stock value of one of the three forces.
std::optional<float> StockForce(ValueType valueType)
{
    // An empty result means that the value has no stock limit, and the row then keeps the range
    // set in the scene.
    const cars::CarDefinition& model = cars::LoadCarDefinition(Owned().GetCarName());
    if (valueType == ValueType::Spring_Force) return model.springForce;
    if (valueType == ValueType::Bump_Force) return model.bumpForce;
    if (valueType == ValueType::Rebound_Force) return model.reboundForce;
    return std::nullopt;
}

}  // namespace

/// A slider for one value of a tune, under a line that names it.
class TuneValueRow : public engine::Component {
protected:
    // Label and unit are stored before the slider is touched, because the change handler builds
    // its text from them.
    void SetData(float min, float max, float value)
    {
        const cars::DisplayedValue shown = cars::GetCarValues::GetValue(value, "", valueType);
        valueName = shown.label;
        unit = shown.unit;
        slider.SetRange(min, max);
        slider.SetValue(value);
        // Called directly so that the text is right even if setting the slider raised no event.
        // The handlers also write the value back to the tune, so filling a row counts as a change
        // to the same value.
        OnSliderValueChanged(slider.GetValue());
    }

    std::string NameAndValue(float value) const
    {
        // Whole-number rows cut the fraction off instead of rounding: 12.9 is shown as 12, while
        // other rows show 12.90.
        return fmt::format(
            "{}: {}", valueName,
            base::FormatFixed(integerValue ? std::trunc(value) : value, integerValue ? 0 : 2));
    }

    virtual void OnSliderValueChanged(float value) = 0;

    ValueType valueType{};
    float minValue = 0;
    float maxValue = 0;
    ui::Text dataText;
    ui::Slider slider;
    std::string valueName;
    std::string unit;

private:
    void OnBound() override
    {
        // The member is virtual, so the call ends in the handler of the derived row.
        slider.OnValueChanged().Add({this, &TuneValueRow::OnSliderValueChanged});
    }

    bool integerValue = false;

    SCENE_FIELDS(valueType, minValue, maxValue, integerValue, dataText, slider)
};

class ContainerSuspnesion : public TuneValueRow {
public:
    // A locked value is read from what the fitted parts give, an unlocked one from the player's
    // own tune.
    void Refresh()
    {
        const bool locked = TuneOperations::Current().IsLocked(valueType);
        const float value = locked ? Owned().GetCarValue(valueType).number
                                   : Owned().GetSuspensionTune().GetValue(valueType);
        slider.SetInteractable(!locked);
        // A force can be softened down to the stock part's, but only a reset raises it again.
        const auto stock = StockForce(valueType);
        // With a stock force of 100 and a present value of 150, the slider runs from 100 to 150.
        // After a change to 120, the next refresh makes it 100 to 120. The range is set here
        // alone, so during one visit the slider can still return to where it started. Values
        // without a stock force use `minValue` and `maxValue`.
        SetData(stock.value_or(minValue), stock ? value : maxValue, value);
    }

private:
    void OnSliderValueChanged(float value) override
    {
        TuneOperations& tuner = TuneOperations::Current();
        dataText.SetText(tuner.IsLocked(valueType)
                             ? valueName + " Locked"
                             : fmt::format("{} ({})", NameAndValue(value), unit));
        // Also called for a locked row: the tuner then leaves the tune unchanged but still applies
        // the stance to the car.
        tuner.ChangeSuspensionValue(valueType, value);
    }
};

class ContainerDifferential : public TuneValueRow {
public:
    void Refresh()
    {
        SetData(minValue, maxValue, Owned().GetDifferentialTune().GetValue(valueType));
    }

private:
    // The unit is optional here, so an empty one adds no brackets. The change goes into the owned
    // car's record and not to the model on show.
    void OnSliderValueChanged(float value) override
    {
        dataText.SetText(NameAndValue(value) + (unit.empty() ? "" : " (" + unit + ")"));
        TuneOperations::Current().ChangeDifferential(valueType, value);
    }
};

/// Tunes springs, dampers and wheel angles, and shows each change on the car.
class TuneSuspensionScreen : public TuneScreen {
private:
    void OnEnable() override
    {
        // The base call connects the reset button; without it this override would leave that
        // button dead.
        TuneScreen::OnEnable();
        infoButton->Listen(this, &TuneSuspensionScreen::OnInfoButtonClicked);
    }

    void Asign() override
    {
        for (const auto& row : suspensionDataHelpers) {
            row->Refresh();
        }
    }

    // Changes the record alone. The base screen calls `Asign` next, which moves the sliders and,
    // through their handlers, the car.
    void Reset() override { Owned().ResetSuspensionTune(); }

    void OnInfoButtonClicked()
    {
        core::Views()
            .GetView<core::InfoPopup>(core::ViewNameType::InfoPopup)
            ->SetData(core::RepetitiveText::INFO_TUNE_SUSPENSION);
    }

    engine::Ref<core::BraskButton> infoButton;
    std::vector<engine::Ref<ContainerSuspnesion>> suspensionDataHelpers;

    SCENE_FIELDS(infoButton, suspensionDataHelpers)
};

/// Tunes the differential, which shows only once the car is driven.
class TuneDifferentialScreen : public TuneScreen {
private:
    void Asign() override
    {
        for (const auto& row : differentialDataHelpers) {
            row->Refresh();
        }
    }

    // The sliders catch up in the `Asign` that the base screen runs after this.
    void Reset() override { Owned().ResetDifferentialTune(); }

    std::vector<engine::Ref<ContainerDifferential>> differentialDataHelpers;

    SCENE_FIELDS(differentialDataHelpers)
};

REGISTER_COMPONENT(TuneValueRow);
REGISTER_COMPONENT(ContainerSuspnesion);
REGISTER_COMPONENT(ContainerDifferential);
REGISTER_COMPONENT(TuneSuspensionScreen);
REGISTER_COMPONENT(TuneDifferentialScreen);

}  // namespace upgrades
