/*
 * Applies an owned car's looks, chassis and powertrain to a vehicle in a scene, either in two
 * steps around the roll-in or all at once. Dress handles the looks, and the driving settings are
 * edited inside lambdas given to vehicle.Tune, with special cases written after the general ones
 * so that they win. Soot comes from the injectors and the downpipe, and whichever is applied last
 * decides its intensity: the downpipe in the two-step path, the injectors in AsignCarForRace. Game
 * type, online state, graphics quality and tutorial progress are read from shared state, not
 * passed in.
 */
#include "cars/scene/asign_cars.h"

#include <exception>

#include "base/log.h"
#include "cars/model/owned/car_settings.h"
#include "cars/scene/car_motion.h"
#include "cars/scene/stage_table.h"
#include "cars/scene/vehicle_controller.h"
#include "core/model/cars.h"
#include "core/model/player_settings.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "core/player/tutorial_progress.h"
#include "race/model/race_builder.h"

namespace cars {
namespace {

using core::QualityType;
using race::RaceBuilder;

// The opponent of the tutorial's first race drives the same way whatever its car.
constexpr float kTutorialKilowatts = 250;
constexpr vehicle::FrictionSettings kTutorialFriction{.stiffness = 0.3f, .grip = 1.7f};
constexpr float kTutorialCentreOfMassHeight = 0.7f;
constexpr float kTutorialCentreOfMassZ = -0.48f;

constexpr float kOneStepCentreOfMassZ = -5;
constexpr float kDailyBattleUpshiftMarginRpm = 50;
constexpr int kMediumSmokeParticles = 250;
constexpr int kHighSmokeParticles = 1000;

constexpr StageTable kInjectorSoot{0.2f, {0.4f, 0.6f, 0.8f, 0.9f, 1}};
// Gives no value for a part without a stage, because SetSootByDownpipe returns before it reads the
// table in that case.
constexpr StageTable kDownpipeSoot{.stages = {0.3f, 0.5f, 0.7f, 0.8f, 1}};
constexpr StageTable kDownpipeSootSize{.stages = {2, 3, 4, 4.5f, 5}};

// Read from the profile on each call, so a changed setting counts from the next time a car is
// assembled.
QualityType Quality()
{
    return core::Player().GetProfile().settings.quality;
}

bool IsTutorialOpponent(bool player)
{
    return !player && core::IsFirstTutorialRace();
}

/// Online, the rival's car is the player's car in the rival's own game, which races it on its tune.
bool RunsOnItsTune(bool player)
{
    return player || RaceBuilder::IsOnline();
}

bool IsDiesel(const BoughtCar& car)
{
    return car.GetEngineType() == CarComponentType::DieselEgnie;
}

bool IsElectric(const BoughtCar& car)
{
    return car.GetEngineType() == CarComponentType::ElectricEngine;
}

// Refers to the settings inside the vehicle's CarMotion, which scales them by engine load at each
// late update. The component is dereferenced unchecked, so the vehicle must have one.
ExhaustSmoke& SmokeOf(const VehicleController& vehicle)
{
    return vehicle.Self().GetComponent<CarMotion>()->exhaustSmoke;
}

void UseTutorialFriction(vehicle::Settings& settings)
{
    settings.wheels.forward = settings.wheels.side = kTutorialFriction;
}

void LimitSmokeParticles(const CarDesignRenderer& renderer)
{
    // Below Medium the model's own particle limits stay in force. The comparison relies on
    // QualityType being ordered from low to high.
    if (Quality() < QualityType::Medium) return;
    for (const auto& smoke : renderer.exhaustSmokes) {
        smoke.SetMaxParticles(Quality() == QualityType::Medium ? kMediumSmokeParticles
                                                               : kHighSmokeParticles);
    }
}

/// A car whose looks cannot be applied still races.
void Dress(VehicleController& vehicle, const CarDesignRenderer& renderer, const BoughtCar& car,
           bool player)
{
    renderer.myDiver.SetActive(player);
    renderer.opponentDriver.SetActive(!player);
    // The steps share one try, so a failure in the design also skips the caster and the smoke
    // limit. The callers carry on with the driving settings afterwards.
    try {
        AsignCars::AsignDesignCar(renderer, car.carDesign, IsElectric(car));
        AsignCars::AsignSuspensionTuneVisual(vehicle, car.suspension.suspensionTune);
        LimitSmokeParticles(renderer);
    } catch (const std::exception& failure) {
        base::log::Error("Masina: {} problema la design\nGameMode: {}\n{}", car.carName,
                         RaceBuilder::gameType, failure.what());
    }
}

/// False for a diesel at the lowest quality, whose assembly ends here.
bool SetSootByInjectors(VehicleController& vehicle, const CarDesignRenderer& renderer,
                        const BoughtCar& car)
{
    if (!IsDiesel(car)) {
        // CarMotion multiplies by this intensity, so zero means no soot at any load.
        SmokeOf(vehicle).sootIntensity = 0;
        return true;
    }
    // Leaves before the smoke objects are switched on and before the intensity is written, so both
    // stay as they were.
    if (Quality() == QualityType::VeryLow) return false;
    for (const auto& smoke : renderer.exhaustSmokes) {
        smoke.SetActive(true);
    }
    SmokeOf(vehicle).sootIntensity = kInjectorSoot.At(
        car.GetPartStageData(CarComponentType::Fuelling, PartType::Injectors).equippedStage);
    return true;
}

void SetSootByDownpipe(VehicleController& vehicle, const BoughtCar& car)
{
    if (!IsDiesel(car)) return;
    ExhaustSmoke& smoke = SmokeOf(vehicle);
    // Set for a diesel even when no downpipe stage is equipped; at 1 the soot's speed no longer
    // rises with load.
    smoke.maxSpeedMultiplier = 1;
    const int stage =
        car.GetPartStageData(CarComponentType::Exahust, PartType::Downpipe).equippedStage;
    // Without a staged downpipe, the intensity and size set earlier remain.
    if (!StageTable::IsStage(stage)) return;
    smoke.sootIntensity = kDownpipeSoot.At(stage);
    smoke.maxSizeMultiplier = kDownpipeSootSize.At(stage);
}

}  // namespace

void AsignCars::AsignCarBeforeCinematic(VehicleController& vehicle,
                                        const CarDesignRenderer& carDesignRenderer,
                                        const BoughtCar& car, bool player)
{
    Dress(vehicle, carDesignRenderer, car, player);
    vehicle.Tune(
        [&](vehicle::Settings& settings) { ApplyChassis(settings, car, RunsOnItsTune(player)); });
    // The soot call must stay on the left of the `||`: it is needed for its effect on every car,
    // and the right side is skipped when it returns false. Only the tutorial's opponent goes on to
    // the next step.
    if (!SetSootByInjectors(vehicle, carDesignRenderer, car) || !IsTutorialOpponent(player)) return;
    vehicle.Tune([](vehicle::Settings& settings) {
        settings.body.centreOfMassHeight = kTutorialCentreOfMassHeight;
        settings.body.centreOfMassZ = kTutorialCentreOfMassZ;
    });
}

void AsignCars::AsignCarAfterCinematic(VehicleController& vehicle, const BoughtCar& car,
                                       bool isPlayer)
{
    vehicle.Tune([&](vehicle::Settings& settings) {
        // Comes first, since the overrides below replace or build on what it sets.
        ApplyPowertrain(settings, car);
        if (isPlayer) return;
        // A remote player's shifts arrive late through no fault of theirs.
        settings.transmission.lateShiftDelay = 0;
        if (IsTutorialOpponent(isPlayer)) {
            // The car's own power is replaced, but its fuel still counts: with a bonus of 10 the
            // result is 260 kW.
            settings.engine.maxPower = kTutorialKilowatts + FuelPowerBonus(car.fuellType);
            UseTutorialFriction(settings);
        }
        if (RaceBuilder::gameType == core::GameType::DailyBattle) {
            // Derived from the limiter that ApplyPowertrain has just set for this car: with 7000
            // rpm the upshift comes at 6950.
            settings.transmission.upshiftRpm =
                settings.engine.revLimiterRpm - kDailyBattleUpshiftMarginRpm;
        }
    });
    SetSootByDownpipe(vehicle, car);
}

void AsignCars::AsignCarForRace(VehicleController& vehicle,
                                const CarDesignRenderer& carDesignRenderer, const BoughtCar& car,
                                bool player)
{
    Dress(vehicle, carDesignRenderer, car, player);
    SetSootByDownpipe(vehicle, car);
    const bool ownTyres = core::Player().chooseCarTutorial;
    vehicle.Tune([&](vehicle::Settings& settings) {
        // Kept from before the car's values go in and put back after them, so the vehicle retains
        // the clutch inertia it came with. AsignCarAfterCinematic does not do this.
        const float clutchInertia = settings.clutch.inertia;
        ApplyChassis(settings, car, player);
        ApplyPowertrain(settings, car);
        settings.clutch.inertia = clutchInertia;
        if (!ownTyres) UseTutorialFriction(settings);
    });
    // As before the cinematic, soot is set for every car before the test. The centre of mass is
    // then moved only while the player has not reached the stage of choosing a car.
    if (!SetSootByInjectors(vehicle, carDesignRenderer, car) || ownTyres) return;
    base::log::Debug("S");
    vehicle.Tune(
        [](vehicle::Settings& settings) { settings.body.centreOfMassZ = kOneStepCentreOfMassZ; });
}

void AsignCars::AsignCarForDesignAndMyGarage(const CarDesignRenderer& carDesignRenderer,
                                             VehicleController& vehicle,
                                             const SuspensionTune* suspensionTune,
                                             const CarDesign* carDesign)
{
    // A null tune leaves the caster as it is.
    if (suspensionTune) AsignSuspensionTuneVisual(vehicle, *suspensionTune);
    const BoughtCar& equipped = core::Player().GetCars().GetCurrentCar();
    // Whether the car counts as electric is taken from the equipped car, even when the caller
    // supplies another design.
    AsignDesignCar(carDesignRenderer, carDesign ? *carDesign : equipped.carDesign,
                   IsElectric(equipped));
}

void AsignCars::AsignPlayerDesignCar(const CarDesignRenderer& carDesignRenderer)
{
    const BoughtCar& equipped = core::Player().GetCars().GetCurrentCar();
    AsignDesignCar(carDesignRenderer, equipped.carDesign, IsElectric(equipped));
}

void AsignCars::AsignSuspensionTuneVisual(VehicleController& vehicle,
                                          const SuspensionTune& suspensionTune)
{
    vehicle.Tune(
        [&](vehicle::Settings& settings) { settings.wheels.caster = suspensionTune.caster; });
}

}  // namespace cars
