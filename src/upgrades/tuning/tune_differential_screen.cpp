/*
 * Fills one slider row for each differential setting from the owned car's tune and writes slider
 * changes straight back to it. The base screen drives `Asign` and `Reset`, and saves when the
 * player goes back.
 */
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "upgrades/tuning/tune_operations.h"
#include "upgrades/tuning/tune_screen.h"
#include "upgrades/tuning/tune_value_row.h"

namespace upgrades {

/// One setting of the differential.
class ContainerDifferential : public TuneValueRow {
public:
    void Refresh()
    {
        SetData(OwnRange(), core::Player().GetCars().GetDifferentialTune().GetValue(valueType));
    }

private:
    void OnSliderValueChanged(float value) override
    {
        // A setting without a unit reads "name: value"; one with a unit gets it in brackets at the
        // end.
        dataText.SetText(NameAndValue(value) + (unit.empty() ? "" : " (" + unit + ")"));
        TuneOperations::Current().ChangeDifferential(valueType, value);
    }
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

    // Resets the stored tune without touching the rows, which the base screen refreshes right
    // after.
    void Reset() override { core::Player().GetCars().ResetDifferentialTune(); }

    std::vector<engine::Ref<ContainerDifferential>> differentialDataHelpers;

    SCENE_FIELDS(differentialDataHelpers)
};

REGISTER_COMPONENT(ContainerDifferential);
REGISTER_COMPONENT(TuneDifferentialScreen);

}  // namespace upgrades
