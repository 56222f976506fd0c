/*
 * Fills the suspension rows of a tuning screen and passes their values to the current
 * TuneOperations. Each row picks its value and range from the lock state, the car and its tune,
 * then hands them to SetData, which ends in the same handler as a slider move. Filling a row
 * therefore reports its value to the tuner as well.
 */
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/car_definition.h"
#include "core/model/cars.h"
#include "core/model/repetitive_text.h"
#include "core/player/player_manager.h"
#include "core/popups/show_info.h"
#include "upgrades/tuning/tune_operations.h"
#include "upgrades/tuning/tune_screen.h"
#include "upgrades/tuning/tune_value_row.h"

namespace upgrades {
namespace {

using cars::ValueType;

/// The model's stock value of one of the three forces.
std::optional<float> StockForce(ValueType valueType)
{
    const cars::CarDefinition& model =
        cars::LoadCarDefinition(core::Player().GetCars().GetCarName());
    if (valueType == ValueType::Spring_Force) return model.springForce;
    if (valueType == ValueType::Bump_Force) return model.bumpForce;
    if (valueType == ValueType::Rebound_Force) return model.reboundForce;
    // Any other value type has no stock figure here, which makes Refresh fall back to the row's
    // own range.
    return std::nullopt;
}

}  // namespace

/// One setting of the suspension, which may be locked.
class ContainerSuspnesion : public TuneValueRow {
public:
    void Refresh()
    {
        const bool locked = TuneOperations::Current().IsLocked(valueType);
        // The tune is read only for an unlocked row; a locked one shows the car's own value.
        const float value = locked
                                ? core::Player().GetCars().GetCarValue(valueType).number
                                : core::Player().GetCars().GetSuspensionTune().GetValue(valueType);
        slider.SetInteractable(!locked);
        // A force can be softened down to the stock part's, but only a reset raises it again.
        const auto stock = StockForce(valueType);
        // With a stock force of 20000 and a tuned one of 30000 the slider spans 20000 to 30000.
        // Once the tune holds 25000, the next Refresh brings the top down to 25000. OwnRange
        // unwraps an optional, so it is called only without a stock force.
        SetData(stock ? cars::TuneRange{*stock, value} : OwnRange(), value);
    }

private:
    // Relies on valueName and unit, which SetData fills before it calls this.
    void OnSliderValueChanged(float value) override
    {
        TuneOperations& tuner = TuneOperations::Current();
        if (tuner.IsLocked(valueType)) {
            dataText.SetText(valueName + " Locked");
        } else if (unit.empty()) {
            dataText.SetText(NameAndValue(value));
        } else {
            dataText.SetText(fmt::format("{} ({})", NameAndValue(value), unit));
        }
        tuner.ChangeSuspensionValue(valueType, value);
    }
};

/// Tunes springs, dampers and wheel angles, and shows each change on the car.
class TuneSuspensionScreen : public TuneScreen {
private:
    void OnEnable() override
    {
        TuneScreen::OnEnable();
        infoButton->Listen(this, &TuneSuspensionScreen::OnInfoButtonClicked);
    }

    void Asign() override
    {
        for (const auto& row : suspensionDataHelpers) {
            row->Refresh();
        }
    }

    void Reset() override { core::Player().GetCars().ResetSuspensionTune(); }

    void OnInfoButtonClicked() { core::ShowInfo(core::RepetitiveText::INFO_TUNE_SUSPENSION); }

    engine::Ref<core::BraskButton> infoButton;
    std::vector<engine::Ref<ContainerSuspnesion>> suspensionDataHelpers;

    SCENE_FIELDS(infoButton, suspensionDataHelpers)
};

REGISTER_COMPONENT(ContainerSuspnesion);
REGISTER_COMPONENT(TuneSuspensionScreen);

}  // namespace upgrades
