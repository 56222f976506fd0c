#pragma once

#include <string>
#include <vector>

#include "cars/model/gear_speed.h"
#include "cars/model/owned/tunes.h"
#include "engine/scene/object.h"

namespace cars {
class VehicleController;
}

namespace upgrades {

/// The tuning half of a scene manager. Suspension and differential changes go straight into the
/// owned car; gear changes go into a copy, which the gearbox screen hands back.
class TuneOperations {
public:
    /// Those of the present scene.
    static TuneOperations& Current();

    const cars::GearboxSwap& CurrentGearboxSwap() const { return currentGearboxSwap; }
    /// `gear` is a position in the gear list.
    void ChangeGearboxValue(float value, int gear);
    void ChangeFinalDrive(float value);
    /// Back to the ratios that the equipped gearbox was sold with.
    void ResetGearbox();
    cars::GearSpeed GearboxTopSpeedGear(int gear) const;

    /// Springs and dampers stay as the parts make them until the suspension is fully upgraded.
    bool IsLocked(cars::ValueType valueType) const;
    void ChangeSuspensionValue(cars::ValueType valueType, float value);
    void ChangeDifferential(cars::ValueType valueType, float value);

protected:
    /// Gives the model the equipped car's gears and stance.
    void StartTuning(const engine::Object& model, bool suspensionMaxUpgrade);

private:
    void ApplyGears() const;
    void ChangeRimOffsetAndLength() const;
    void ChangeWheelsValue() const;

    engine::Ref<cars::VehicleController> vehicleController;
    cars::GearboxSwap currentGearboxSwap;
    bool isSuspensionMaxUpgrade = false;
};

}  // namespace upgrades
