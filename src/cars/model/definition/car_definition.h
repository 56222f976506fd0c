#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cars/model/definition/part_stage_data.h"
#include "cars/model/owned/bought_car.h"
#include "cars/model/types/engine_layout.h"

namespace core {
enum class BuyType : std::int32_t;
enum class DropPrize : std::int32_t;
}  // namespace core

namespace cars {

/// The measures of a model that no upgrade changes.
struct ModelShape {
    float wheelRadius = 0;         ///< m.
    float frontalArea = 0;         ///< m^2.
    float wheelbase = 0;           ///< m.
    float centreOfMassHeight = 0;  ///< m above the road.
    float frontWeightShare = 0;    ///< On the front axle at rest, 0 to 1.

    RECORD_FIELDS(wheelRadius, frontalArea, wheelbase, centreOfMassHeight, frontWeightShare)
};

/// The best that a model's gearbox gets with every stage fitted.
struct GearboxMaxValues {
    float slipTorque = 0;
    float shiftDuration = 0;
};

/// The read-only description of one model: identity, prices, stock values and upgrade stages.
/// Values have the units of the owned car's fields that they fill.
struct CarDefinition {
    CarName carName{};
    std::string VINGenerator;  ///< Make key.
    int points = 0;
    int year = 0;
    int coinsPrice = 0;  ///< Also sets the income, repair price and resale value of an owned car.
    int braskCoinsPrice = 0;
    CarCountry country{};
    core::BuyType buyType{};
    std::vector<CarType> carTypes;  ///< The class, then tags.
    bool unlockWithBlueprints = false;
    core::DropPrize blueprint{};
    bool onlyBlueprints = false;
    bool dailyBattle = false;  ///< Won in the daily battle, and not sold.
    PerformanceMap carPerofrmance;
    ModelShape shape;

    CarComponentType engineName = CarComponentType::StockEngine;
    CarComponentType engineType{};
    EngineLayout engineLayout{};
    CarComponentType systemInstall{};  ///< The forced induction it comes with, or None.
    int enginePoints = 0;
    float engineSize = 0;
    int engineCylindres = 0;
    float power = 0;
    float RPM = 0;
    float engineDurability = 0;
    float inertia = 0;
    EnginePartTables engineParts;
    std::vector<EngineSystem> engineSystems;
    std::vector<EngineNitro> engineNitros;
    bool showMaxAndStockEngineValues = false;
    base::OrderedMap<CarComponentType, DisplayMap> engineMaxValues;

    std::vector<GearboxSwap> gearboxSwaps;  ///< The stock set first.
    float slipTorque = 0;
    float gearboxDurability = 0;
    float shiftDuration = 0;
    std::string gearboxSwap;
    PartTable gearboxParts;
    bool showMaxAndStockGearboxValues = false;
    DisplayMap gearboxMaxValues;

    float brakeTorque = 0;
    PartTable brakeParts;
    bool showMaxAndStockBrakesValues = false;
    DisplayMap brakesMaxValues;

    SuspensionTune suspensionTune;  ///< Holds the fully upgraded forces and length.
    float bumpForce = 0;
    float reboundForce = 0;
    float springForce = 0;
    float antiRollBarForce = 0;
    float length = 0;
    float suspensionMass = 0;
    PartTable suspensionParts;
    bool showMaxAndStocSuspensionValues = false;
    DisplayMap suspensionMaxValues;

    DifferentialTune differentialTune;
    float differentialMass = 0;
    std::string differential;
    std::string drivetrainSwap;
    PartTable differentialParts;
    bool showMaxAndStocDifferentialValues = false;
    DisplayMap differentialMaxValues;

    std::string tires = "TIRES";
    float slipLong = 0;
    float forceLong = 0;
    float slipLat = 0;
    float forceLat = 0;
    float tireWidth = 0;
    float tireDurability = 0;
    PartTable tireParts;
    bool showMaxAndStocTireValues = false;
    DisplayMap tireMaxValues;

    std::string chassis = "CHASSIS";
    float mass = 0;
    float aeroDragSideCd = 0;
    float aeroDragFrontCd = 0;
    float tireMass = 0;
    float downforce = 0;
    PartTable chassisParts;
    bool showMaxAndStocChassisValues = false;
    DisplayMap chassisMaxValues;

    /// A stock car in full condition with a full tank and no VIN yet.
    BoughtCar BuildCar(CarDesign design) const;
    BoughtCar BuildCar(std::string bodyColor, std::string brakeColor, std::string wheelsColor,
                       std::string colorTrimOne, std::string colorTrimTwo, float windScreen) const;

    int GetCarPoints() const { return points + enginePoints; }
    /// The parts of a component or of a section of the engine; null when there is no such thing.
    const PartTable* FindParts(CarComponentType component) const;
    /// The part must be one that the model has.
    const std::vector<PartStageData>& GetAllPartStageData(CarComponentType component,
                                                          PartType part) const;
    /// One stage, completed with the changes that only lower stages list.
    PartStageData GetPartStageData(CarComponentType component, PartType part, int stage) const;
    std::optional<EngineSystem> GetEngineSystem(CarComponentType type) const;
    std::optional<EngineNitro> GetEngineNitro(CarComponentType type) const;
    /// kW with the stock forced induction.
    float GetPowerWithMultiplayer() const;
    float GetTotalMass() const { return suspensionMass + differentialMass + mass; }
    float GetWeight() const { return mass + suspensionMass + differentialMass; }
    PerformanceResult GetCarPerformance(CarPerformanceType type) const;
    GearboxMaxValues GetGearboxMaxValues() const;
    /// The picture of a stage of Layout: 0 for all-wheel, 1 for front and 2 for rear drive.
    int ConvertDrivetrainSwapStageForSprite(int stage) const;
};

}  // namespace cars
