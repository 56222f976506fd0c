/*
 * Turns a car model and an owned car into the settings that the simulation runs on.
 * TemplateSettings starts from the model's shape and its stock car, and RaceSettings then writes
 * the owned car over that result. Both apply the chassis before the powertrain, and several
 * helpers leave a setting untouched when the car has nothing for it, so earlier values can show
 * through.
 */
#include "cars/model/owned/car_settings.h"

#include <algorithm>

#include "core/model/friction_type.h"
#include "core/model/fuel_type.h"
#include "vehicle/units.h"

namespace cars {
namespace {

constexpr float kMetresPerCentimetre = 0.01f;
constexpr float kSecondsPerMillisecond = 0.001f;
constexpr float kClutchInertia = 0.2f;  ///< kg m^2.
constexpr float kFrictionCircleShape = 1.5f;
constexpr float kUpshiftMarginRpm = 250;
constexpr float kPremiumFuelKilowatts = 15;
constexpr float kRaceFuelKilowatts = 30;
/// An electric drive has few gears to lose power in.
constexpr float kElectricEfficiency = 0.95f;
/// Both overhangs together (m).
constexpr float kOverhangs = 1.75f;

// Picks the power curve and the drive efficiency together. The engine type is tested before the
// induction, so an electric or diesel engine keeps its own curve even with a system fitted.
void FitEngineKind(vehicle::Settings& settings, const BoughtCar& car)
{
    using vehicle::PowerCurve;
    vehicle::EngineSettings& engine = settings.engine;
    engine.electric = car.GetEngineType() == CarComponentType::ElectricEngine;
    if (engine.electric) {
        engine.powerCurve = PowerCurve::Electric();
    } else if (car.GetEngineType() == CarComponentType::DieselEgnie) {
        engine.powerCurve = PowerCurve::Diesel();
    } else if (car.GetEquipedEngineSystem() != CarComponentType::None) {
        // Any system selects this curve, a supercharger included.
        engine.powerCurve = PowerCurve::TurboPetrol();
    } else {
        engine.powerCurve = PowerCurve::Petrol();
    }
    // Other engines get the default back, so a car changed from electric to petrol does not keep
    // the electric figure.
    settings.transmission.efficiency =
        engine.electric ? kElectricEfficiency : vehicle::TransmissionSettings().efficiency;
}

void ApplyDifferentials(vehicle::Settings& settings, const BoughtDifferential& differential)
{
    const DifferentialTune& tune = differential.differentialTune;
    // Both axles get the same differential, and any name other than "Open" counts as limited slip.
    settings.frontDifferential = settings.rearDifferential = {
        .type = differential.differential == "Open" ? vehicle::DifferentialType::Open
                                                    : vehicle::DifferentialType::LimitedSlip,
        .stiffness = tune.stifness,
        .slipTorque = tune.slipTorque,
        .powerRamp = tune.powerRamp,
        .coastRamp = tune.costRamp};
    // A layout that matches none of the three names leaves the torque bias as it was.
    if (differential.drivetrain == "AWD") settings.torqueBias = vehicle::kAllWheelDrive;
    if (differential.drivetrain == "FWD") settings.torqueBias = vehicle::kFrontWheelDrive;
    if (differential.drivetrain == "RWD") settings.torqueBias = vehicle::kRearWheelDrive;
}

/// From a BoughtSuspension or a SuspensionTune, which name these values alike.
template <class Source>
void ApplySprings(vehicle::SuspensionSettings& corner, const Source& source)
{
    // The records hold centimetres and the simulation takes metres: 12 becomes 0.12.
    corner.springLength = source.length * kMetresPerCentimetre;
    corner.springForce = source.springForce;
    corner.reboundRate = source.reboundForce;
    corner.bumpRate = source.bumpForce;
}

void ApplySuspension(vehicle::Settings& settings, const BoughtSuspension& suspension, bool player)
{
    const SuspensionTune& tune = suspension.suspensionTune;
    // Wheel geometry comes from the tune for every car, whatever its upgrades.
    settings.wheels.caster = tune.caster;
    settings.wheels.toe = tune.toeAngle;
    settings.wheels.camber = tune.camber;
    settings.wheels.rimOffset = tune.rimOffset;
    // The anti-roll bar is read from the component even when the springs below come from the tune.
    settings.suspension.antiRollBarForce = suspension.antiRollBarForce;
    if (player && suspension.IsMaxUpgrade()) {
        ApplySprings(settings.suspension, tune);
        // Written only in this branch; otherwise anti-squat keeps the value already in the
        // settings.
        settings.suspension.antiSquat = tune.antiSquat;
    } else {
        ApplySprings(settings.suspension, suspension);
    }
}

void ApplyTyreSize(vehicle::WheelSettings& wheels, const BoughtCar& car)
{
    wheels.width = car.tires.width;
    wheels.mass = car.chassis.tireMass;
}

void ApplyInduction(vehicle::InductionSettings& induction, const BoughtCar& car)
{
    const CarComponentType system = car.GetEquipedEngineSystem();
    induction.enabled = system != CarComponentType::None;
    // Without a system, only the enabled flag is written, and the remaining induction values stay
    // as they were.
    if (!induction.enabled) return;
    // Every system other than a supercharger is run as a turbocharger.
    induction.type = system == CarComponentType::Supercharger
                         ? vehicle::InductionType::Supercharger
                         : vehicle::InductionType::Turbocharger;
    induction.powerGain = car.GetCarValue(ValueType::Power_Gain).number;
    // Milliseconds become seconds, and a negative time counts as zero: 400 gives 0.4, and -50
    // gives 0.
    induction.spoolUpTime =
        std::max(0.f, car.GetCarValue(ValueType::Spool_Up_Time).number) * kSecondsPerMillisecond;
}

void ApplyNitro(vehicle::NitroSettings& nitro, const BoughtCar& car)
{
    // Without nitro the earlier nitro settings stay in place.
    if (car.GetEquipedEngineNitro() == CarComponentType::None) return;
    nitro = {.capacity = car.GetCarValue(ValueType::Capacity).number,
             .charge = car.GetCarValue(ValueType::Charge).number,
             .flow = car.GetCarValue(ValueType::Flow).number,
             .powerCoefficient = car.GetCarValue(ValueType::Power_Coefficient).number};
}

}  // namespace

vehicle::Settings TemplateSettings(const CarDefinition& model)
{
    vehicle::Settings settings;
    settings.wheels.radius = model.shape.wheelRadius;
    settings.aerodynamics.frontalArea = model.shape.frontalArea;
    settings.body.wheelbase = model.shape.wheelbase;
    // A wheelbase of 2.6 m gives a length of 4.35 m.
    settings.body.length = model.shape.wheelbase + kOverhangs;
    settings.body.centreOfMassHeight = model.shape.centreOfMassHeight;
    // The model stores the front share, so 0.55 in front becomes 0.45 at the rear.
    settings.body.SetRearWeightShare(1 - model.shape.frontWeightShare);
    settings.brakeTorque = model.brakeTorque;

    const BoughtCar stock = model.BuildCar({});
    // Has to come before ApplyChassis, which fits the engine kind only when the electric flag
    // differs and would otherwise leave a petrol or diesel model without its curve.
    FitEngineKind(settings, stock);
    ApplyChassis(settings, stock, false);
    ApplyPowertrain(settings, stock);
    return settings;
}

vehicle::Settings RaceSettings(const CarDefinition& model, const BoughtCar& car, bool player)
{
    // The template supplies what an owned car's record does not write here, such as wheel radius,
    // frontal area and brake torque.
    vehicle::Settings settings = TemplateSettings(model);
    settings.wheels.preset = FrictionPresetOf(car.frictionType);
    ApplyChassis(settings, car, player);
    ApplyPowertrain(settings, car);
    // Has to follow ApplyChassis, which may fit another engine kind and overwrite the curve.
    if (!player && car.changePowerCurve) settings.engine.powerCurve = BoostedPowerCurve();
    return settings;
}

void ApplyChassis(vehicle::Settings& settings, const BoughtCar& car, bool player)
{
    // The power curve stays the model's, as the dyno shows it, unless the motor is of another kind.
    const bool electric = car.GetEngineType() == CarComponentType::ElectricEngine;
    // Only a change between electric and combustion refits the curve. A petrol model that gains a
    // turbo keeps its petrol curve.
    if (electric != settings.engine.electric) FitEngineKind(settings, car);

    settings.transmission.shiftDuration = car.gearbox.shiftDuration;
    // Copies the whole gear list, while the final drive is left to ApplyPowertrain.
    settings.transmission.gears = car.GetGearboxSwap().gears;
    ApplyDifferentials(settings, car.differential);
    ApplySuspension(settings, car.suspension, player);
    settings.wheels.frictionCircleShape = kFrictionCircleShape;
    ApplyTyreSize(settings.wheels, car);

    settings.aerodynamics.sideDrag = car.chassis.aeroDragSide;
    settings.aerodynamics.frontalDrag = car.chassis.aeroDragFront;
    // One figure goes to every downforce point. At zero or below, the settings keep the downforce
    // they had.
    if (car.chassis.downforce > 0) settings.aerodynamics.downforce.fill(car.chassis.downforce);
    settings.body.baseMass = car.GetWeight();
}

void ApplyPowertrain(vehicle::Settings& settings, const BoughtCar& car)
{
    settings.clutch.inertia = kClutchInertia;
    settings.clutch.slipTorque = car.gearbox.slipTorque;
    const GearboxSwap& gearSet = car.GetGearboxSwap();
    // Rewrites a single entry, so both gear lists must already reach index 1. The callers here
    // ensure this for the settings by running ApplyChassis first.
    settings.transmission.gears.at(1) = gearSet.gears.at(1);
    settings.transmission.finalDrive = gearSet.finalDrive;

    const BoughtCarEngines& engine = car.GetEngine();
    // The fuel bonus is a fixed number of kilowatts, not a percentage: 200 kW on premium fuel
    // gives 215.
    settings.engine.maxPower = engine.power + FuelPowerBonus(car.fuellType);
    settings.engine.revLimiterRpm = engine.rpm;
    settings.engine.inertia = engine.inertia;
    // Shifting up comes a little before the limiter: at 7000 rpm it is set to 6750.
    settings.transmission.upshiftRpm = engine.rpm - kUpshiftMarginRpm;
    ApplyInduction(settings.engine.induction, car);
    ApplyNitro(settings.nitro, car);

    // ApplyChassis writes the tyre size too, so either function can be called alone and still
    // leave it current.
    ApplyTyreSize(settings.wheels, car);
    settings.wheels.forward = {.stiffness = car.tires.slipLong, .grip = car.tires.forceLong};
    settings.wheels.side = {.stiffness = car.tires.slipLat, .grip = car.tires.forceLat};
}

// Fuels other than premium and race add nothing.
float FuelPowerBonus(core::FuellType fuel)
{
    if (fuel == core::FuellType::Premium) return kPremiumFuelKilowatts;
    return fuel == core::FuellType::Race ? kRaceFuelKilowatts : 0;
}

// Types other than AI and Track fall back to street friction.
vehicle::FrictionPreset FrictionPresetOf(core::FrictionType type)
{
    if (type == core::FrictionType::AI) return vehicle::kAiFriction;
    return type == core::FrictionType::Track ? vehicle::kTrackFriction : vehicle::kStreetFriction;
}

vehicle::PowerCurve BoostedPowerCurve()
{
    // Two keys span the curve, from no power at speed 0 to full power at speed 1, so the peak lies
    // at the very end.
    return vehicle::PowerCurve({{.speed = 0, .power = 0, .inTangent = 0, .outTangent = 1},
                                {.speed = 1, .power = 1, .inTangent = 0, .outTangent = 0.5f}});
}

// Reads the gearing and limiter from the settings, so call it after they are applied. A top gear
// good for 60 m/s gives 216 km/h.
float GearedSpeedLimit(const vehicle::Settings& settings)
{
    return settings.TopSpeedInGear(settings.transmission.TopGear()) *
           vehicle::kKmhPerMetrePerSecond;
}

}  // namespace cars
