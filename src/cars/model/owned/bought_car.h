#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "cars/model/definition/car_performance.h"
#include "cars/model/owned/bought_car_engines.h"
#include "cars/model/owned/bought_components.h"
#include "cars/model/owned/car_design.h"
#include "cars/model/types/car_name.h"
#include "cars/model/types/car_type.h"
#include "cars/model/values/car_value.h"

namespace core {
enum class FrictionType : std::int32_t;
enum class FuellType : std::int32_t;
}  // namespace core

namespace cars {

/// How much of a component's durability is left.
struct Condition {
    float maximum = 0;
    float current = 0;
};

/// A car that somebody owns: one of the player's, or an opponent's for the length of a race.
/// CarDefinition::BuildCar makes one, and a Workshop fits upgrade stages to it. Whatever concerns
/// the engine acts on the fitted one.
struct BoughtCar {
    CarName carName{};
    CarCountry country{};
    CarType carClass{};  ///< The model's class; upgrades never change it.
    core::FuellType fuellType{};
    std::string VINGenerator;  ///< Make key.
    std::string VIN;
    std::string nextRefillDate;  ///< UTC ticks, in decimal; empty until fuel is first used.
    int fuellAmount = 0;         ///< Per cent.
    int points = 0;              ///< Without the engine's.
    int year = 0;
    int currentValue = 0;  ///< Resale value in Zeda Rezaz.
    int boughtValue = 0;   ///< The model's price in Zeda Rezaz, whatever was paid.
    bool license = false;
    bool unlockTuneGearbox = false;
    bool unlockTuneSuspension = false;
    bool unlockTuneDifferential = false;
    int equippedEngine = 0;
    std::vector<BoughtCarEngines> engines;  ///< The stock engine first.
    BoughtGearbox gearbox;
    BoughtBrakes brakes;
    BoughtSuspension suspension;
    BoughtDifferential differential;
    BoughtTires tires;
    BoughtChassis chassis;
    CarDesign carDesign;
    CarPerformance performance;
    core::FrictionType frictionType{};
    bool speedLimiter = false;
    bool changePowerCurve = false;

    // Condition and fuel. The components that wear are Engine, Gearbox and Tires.
    Condition GetCarDamage(CarComponentType damageType) const;
    /// Overall condition in per cent.
    int GetCarTotalDamage() const;
    /// Repairs by `value`, or fully when `max` is set.
    void ModifyCarDamage(float value, CarComponentType damageType, bool max);
    /// Whether the car is fit for one more race.
    bool CheckCarDamage() const;
    /// Applies the wear of one race, or of the three of a tournament.
    void ReduceCarDamage(bool championship);
    void ChangeFuellAmount(int amount, bool reduce);

    // Values.
    CarValue GetCarValue(ValueType valueType) const;
    /// Overwrites a value of an opponent's car. Mass sets the chassis' alone.
    void AdCarValue(ValueType valueType, float value, const std::string& layout = {});
    /// kW with forced induction and nitro.
    float GetPowerWithPowerCoefficient() const;
    float CalculateTorque() const;
    float GetWeight() const { return suspension.mass + differential.mass + chassis.mass; }
    float GetChassisMass() const { return chassis.mass; }
    float GetChassisWeight() const { return chassis.mass; }
    int GetCarPoints() const { return points + GetEngine().enginePoints; }
    void UpdateCarClass(CarType carType) { carClass = carType; }

    // Race statistics.
    /// Time and speed at a distance; for RaceWin, RaceLoose and TotalRace the count as `time`.
    PerformanceResult GetCarPerformance(CarPerformanceType type) const;
    /// RaceWin, RaceLoose or TotalRace, over all distances.
    float GetStatisticsPerformance(CarPerformanceType type) const;
    void AdStatisticsPerformance(bool win, CarPerformanceType performanceType);

    // Parts, stages and tuning.
    /// The parts of a component or of a section of the engine; null when the car has no such thing.
    const BoughtPartMap* FindParts(CarComponentType type) const;
    BoughtPartMap* FindParts(CarComponentType type);
    /// No stage for a part that the car lacks.
    BoughtParts GetPartStageData(CarComponentType type, PartType partType) const;
    /// Fits a stage and sets one value to the given figure or text.
    void UpdatePart(CarComponentType type, PartType partType, ValueType valueType, int stage,
                    float valueFloat, const std::string& valueString, bool bought,
                    const GearingProfile* gearingProfile = nullptr);
    /// Buys and fits a stage and moves one value by the stage's amount.
    void UpdatePartFromHireMechanic(CarComponentType type, PartType partType, ValueType valueType,
                                    int stage, float valueFloat);
    GearboxSwap& GetGearboxSwap() { return gearbox.GetGearboxSwap(); }
    const GearboxSwap& GetGearboxSwap() const { return gearbox.GetGearboxSwap(); }
    void UpdateGearboxSwapValues(const GearboxSwap& set) { gearbox.UpdateGearboxSwapValues(set); }
    bool IsSuspnesionMaxUpgrade() const { return suspension.IsMaxUpgrade(); }
    void ResetSuspensionOnUpgrade() { suspension.ResetSuspensionOnUpgrade(); }
    DifferentialTune& GetDifferentialTune() { return differential.differentialTune; }
    const DifferentialTune& GetDifferentialTune() const { return differential.differentialTune; }
    /// The car's own unlock flag of Gearbox, Suspension or Drivetrain.
    bool CheckIfTuneIsUnlock(CarComponentType type) const;
    /// The component's bought flag, which is stored apart from the car's unlock flag.
    bool IsTuneUnlock(CarComponentType componentType) const;
    void SetNewTuneUnlock(CarComponentType componentType);

    // Engines.
    BoughtCarEngines& GetEngine() { return engines.at(equippedEngine); }
    const BoughtCarEngines& GetEngine() const { return engines.at(equippedEngine); }
    CarComponentType GetEngineName() const { return GetEngine().engineName; }
    CarComponentType GetEngineName(int index) const { return engines.at(index).engineName; }
    CarComponentType GetEngineType() const { return GetEngine().engineType; }
    CarComponentType GetEngineType(int index) const { return engines.at(index).engineType; }
    /// Appends an engine and fits it.
    void AdNewEngine(BoughtCarEngines newEngine);
    bool CheckIfEngineAlreadyExist(CarComponentType type) const;
    /// Takes the fitted engine out; the caller fits another right after.
    void RemoveEngine();
    bool CheckIfEngineComponentExist(CarComponentType type) const;
    bool CheckIfEngineSystemExist(CarComponentType type) const;
    bool CheckIfEngineNitroExist(CarComponentType type) const;
    bool CheckIfEngineSystemIsBought(CarComponentType type) const;
    bool CheckIfEngineNitroIsBought(CarComponentType type) const;
    CarComponentType GetEquipedEngineSystem() const { return GetEngine().GetEquippEngineSystem(); }
    CarComponentType GetEquipedEngineNitro() const { return GetEngine().GetEquippedEngineNitro(); }
    float GetEquippedPowerGain() const { return GetEngine().GetEquippedPowerGain(); }
    void EquipEngineSystem(CarComponentType type) { GetEngine().EquipEngineSystem(type); }
    void EquipEngineNitro(CarComponentType type) { GetEngine().EquipEngineNitro(type); }
    void UpdateEnginePoints(int change) { GetEngine().enginePoints += change; }
    void AdOrderComponent(CarComponentType type, std::string date);
    OrderComponent* GetOrderComponent(CarComponentType type);
    const OrderComponent* GetOrderComponent(CarComponentType type) const;
    bool HaveOrders() const { return GetEngine().HaveOrders(); }
    void RemoveOrderComponent(CarComponentType type, const std::optional<EngineNitro>& engineNitro,
                              const std::optional<EngineSystem>& engineSystem);
    void AdEngineSystemForOpponent(CarComponentType type);
    void AdNitroForTutorial() { GetEngine().AdNitroForTutorial(); }

    // Paint and options.
    CarDesignData GetBodyDesign() const { return carDesign.GetBodyDesign(); }
    CarDesignData GetBodyDesign(MaterialType type) const { return carDesign.GetBodyDesign(type); }
    MaterialType GetEquippedMaterialType() const { return carDesign.equippedMaterial; }
    bool CheckIfMaterialIsBought(MaterialType materialType) const;
    /// Appends a paint and shows it.
    void AdNewBodyMaterial(CarDesignData carDesignData);
    void ChangeBodyColor(std::string color, int indexProperties);
    bool IsDesignUnlock(DesignType designType) const;
    void SetNewDesignUnlock(DesignType designType);

    RECORD_FIELDS(carName, country, carClass, fuellType, VINGenerator, VIN, nextRefillDate,
                  fuellAmount, points, year, currentValue, boughtValue, license, unlockTuneGearbox,
                  unlockTuneSuspension, unlockTuneDifferential, equippedEngine, engines, gearbox,
                  brakes, suspension, differential, tires, chassis, carDesign, performance,
                  frictionType, speedLimiter, changePowerCurve)
};

/// A full tank, in per cent.
inline constexpr int kFullTank = 100;

}  // namespace cars
