/*
 * Carries slider changes to the vehicle on show and to the owned car's tunes. `StartTuning` must
 * run first, as it finds the vehicle controller and copies the gear set that later calls use. Gear
 * changes stay in that copy, while suspension and differential changes go into the owned car's
 * records.
 */
#include "upgrades/tuning/tune_operations.h"

#include <algorithm>

#include "cars/model/definition/car_assets.h"
#include "cars/scene/vehicle_controller.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "upgrades/customisation/customisation_scene.h"

namespace upgrades {
namespace {

using cars::ValueType;

// Spring lengths are kept in centimetres and the vehicle takes metres: 35 becomes 0.35.
constexpr float kMetresPerCentimetre = 0.01f;

core::Cars& Owned()
{
    return core::Player().GetCars();
}

const cars::GearingProfile* SoldGearing(const cars::BoughtCar& car)
{
    // Index 0 is the gearbox that the model came with; for others the profile is looked up by the
    // text of the car's gearbox value.
    if (car.gearbox.equippedGearbox == 0) return &cars::LoadStockGearingProfile(car.carName);
    return cars::FindGearingProfile(car.GetCarValue(ValueType::Gearbox_Swap).text);
}

}  // namespace

TuneOperations& TuneOperations::Current()
{
    // The cast is to a reference, so a scene manager that is not also a `TuneOperations` raises
    // `std::bad_cast`.
    return dynamic_cast<TuneOperations&>(CustomisationScene::Required());
}

void TuneOperations::StartTuning(const engine::Object& model, bool suspensionMaxUpgrade)
{
    vehicleController = model.GetComponent<cars::VehicleController>();
    currentGearboxSwap = Owned().GetGearboxSwap();
    isSuspensionMaxUpgrade = suspensionMaxUpgrade;
    vehicleController->Tune([](vehicle::Settings& settings) {
        settings.engine.revLimiterRpm = Owned().GetCarValue(ValueType::RPM).number;
    });
    // From here the vehicle matches the stored state, so the screens can read speeds from it
    // before a slider has moved.
    ApplyGears();
    ChangeRimOffsetAndLength();
    ChangeWheelsValue();
}

void TuneOperations::ChangeGearboxValue(float value, int gear)
{
    // A position outside the list throws and leaves the set as it was.
    currentGearboxSwap.gears.at(gear) = value;
    ApplyGears();
}

void TuneOperations::ChangeFinalDrive(float value)
{
    currentGearboxSwap.finalDrive = value;
    ApplyGears();
}

void TuneOperations::ResetGearbox()
{
    const cars::GearingProfile* profile = SoldGearing(Owned().GetCurrentCar());
    // With no profile to go back to, the present ratios are kept.
    if (!profile) return;
    // Only `gears` is named, so the other fields, the final drive among them, return to their
    // defaults.
    currentGearboxSwap = {.gears = profile->gears};
    ApplyGears();
}

cars::GearSpeed TuneOperations::GearboxTopSpeedGear(int gear) const
{
    // Reads the vehicle's settings, not the copy, so a changed ratio counts only once `ApplyGears`
    // has run.
    return {vehicleController->Settings(), gear};
}

bool TuneOperations::IsLocked(ValueType valueType) const
{
    // The lock covers the values in `kSpringValues` and no others; wheel angles, for example, stay
    // free if they are not in that list.
    return !isSuspensionMaxUpgrade && std::ranges::count(cars::kSpringValues, valueType) > 0;
}

void TuneOperations::ChangeSuspensionValue(ValueType valueType, float value)
{
    // A locked value is not stored, which keeps the player's tune intact when a locked row reports
    // the figure of its parts.
    if (!IsLocked(valueType)) Owned().GetSuspensionTune().ChangeValue(valueType, value);
    ChangeRimOffsetAndLength();
    ChangeWheelsValue();
}

void TuneOperations::ChangeDifferential(ValueType valueType, float value)
{
    cars::DifferentialTune& tune = Owned().GetDifferentialTune();
    // At most one of these matches; any other value type changes nothing.
    if (valueType == ValueType::Slip_Torque) tune.slipTorque = value;
    if (valueType == ValueType::Stifness) tune.stifness = value;
    if (valueType == ValueType::PowerRamp) tune.powerRamp = value;
    if (valueType == ValueType::CostRamp) tune.costRamp = value;
}

void TuneOperations::ApplyGears() const
{
    vehicleController->Tune([this](vehicle::Settings& settings) {
        settings.transmission.gears = currentGearboxSwap.gears;
        settings.transmission.finalDrive = currentGearboxSwap.finalDrive;
    });
}

void TuneOperations::ChangeRimOffsetAndLength() const
{
    const cars::SuspensionTune& tune = Owned().GetSuspensionTune();
    // Until the suspension is fully upgraded, the length comes from the fitted parts. The rim
    // offset is the player's own in both cases.
    const float length =
        isSuspensionMaxUpgrade ? tune.length : Owned().GetCarValue(ValueType::Length).number;
    vehicleController->Tune([&](vehicle::Settings& settings) {
        settings.wheels.rimOffset = tune.rimOffset;
        settings.suspension.springLength = length * kMetresPerCentimetre;
    });
}

void TuneOperations::ChangeWheelsValue() const
{
    const cars::SuspensionTune& tune = Owned().GetSuspensionTune();
    vehicleController->Tune([&](vehicle::Settings& settings) {
        settings.wheels.toe = tune.toeAngle;
        settings.wheels.camber = tune.camber;
        settings.wheels.caster = tune.caster;
    });
}

}  // namespace upgrades
