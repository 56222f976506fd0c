#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "cars/model/owned/bought_parts.h"
#include "cars/model/owned/tunes.h"
#include "cars/model/types/value_type.h"

// The components of an owned car other than its engines. In each of them `damage` is the condition
// that is left, from 0 to `durability`. UpdateValues sets a value to the given figure, while the
// mechanic's form moves it by the given step. The part must be one that the component has.

namespace cars {

/// The gearbox, with every gear set bought for it.
struct BoughtGearbox {
    float damage = 0;
    float slipTorque = 0;  ///< Most torque the clutch passes (N m).
    float durability = 0;
    float shiftDuration = 0;  ///< Seconds.
    std::string swap;         ///< Name of the equipped gear set.
    bool boughtGearboxTune = false;
    int equippedGearbox = 0;
    std::vector<GearboxSwap> gearboxSwaps;  ///< Set i belongs to stage i of Gearbox_Swap.
    BoughtPartMap gearboxParts;

    BoughtParts GetPartStageData(PartType partType) const { return gearboxParts.at(partType); }
    /// False when the part is unknown or a bought gear set comes without its profile.
    bool UpdateValues(PartType partType, ValueType valueType, int stage, float valueFloat,
                      const std::string& valueString, bool bought,
                      const GearingProfile* gearingProfile);
    void UpdateValuesForMechanic(PartType partType, ValueType valueType, int stage, float step);

    GearboxSwap& GetGearboxSwap() { return gearboxSwaps.at(equippedGearbox); }
    const GearboxSwap& GetGearboxSwap() const { return gearboxSwaps.at(equippedGearbox); }
    void UpdateGearboxSwapValues(const GearboxSwap& gearboxSwap) { GetGearboxSwap() = gearboxSwap; }
    void ModifyFinalDriveForAI(float value) { GetGearboxSwap().finalDrive = value; }

    RECORD_FIELDS(damage, slipTorque, durability, shiftDuration, swap, boughtGearboxTune,
                  equippedGearbox, gearboxSwaps, gearboxParts)
};

/// The brakes.
struct BoughtBrakes {
    float brakeTorque = 0;  ///< N m.
    BoughtPartMap brakeParts;

    BoughtParts GetPartStageData(PartType partType) const { return brakeParts.at(partType); }
    void UpdateValues(PartType partType, int stage, float valueFloat, bool bought);

    RECORD_FIELDS(brakeTorque, brakeParts)
};

/// The suspension, with the player's tune and the tune it came with.
struct BoughtSuspension {
    float bumpForce = 0;         ///< N s/m.
    float reboundForce = 0;      ///< N s/m.
    float springForce = 0;       ///< N.
    float antiRollBarForce = 0;  ///< N.
    float length = 0;            ///< Spring travel (cm).
    float mass = 0;              ///< kg.
    bool boughtSuspensionTune = false;
    SuspensionTune suspensionTune;
    SuspensionTune suspensionTuneDefault;
    BoughtPartMap suspensionParts;

    BoughtParts GetPartStageData(PartType partType) const { return suspensionParts.at(partType); }
    void UpdateValues(PartType partType, ValueType valueType, int stage, float valueFloat,
                      bool bought);

    /// Whether every part is at its top stage, from which on the tune drives the car.
    bool IsMaxUpgrade() const;
    void ResetSuspensionTune() { suspensionTune = suspensionTuneDefault; }
    /// Resets the tune's forces and length, and leaves the wheel geometry as the player set it.
    void ResetSuspensionOnUpgrade();
    void MakeMaxUpgradeForAI();

    RECORD_FIELDS(bumpForce, reboundForce, springForce, antiRollBarForce, length, mass,
                  boughtSuspensionTune, suspensionTune, suspensionTuneDefault, suspensionParts)
};

/// The differential and the drive layout.
struct BoughtDifferential {
    float mass = 0;            ///< kg.
    std::string differential;  ///< "Open", or the name of a limited-slip kind.
    std::string drivetrain;    ///< "AWD", "FWD" or "RWD".
    bool boughtDifferentialTune = false;
    DifferentialTune differentialTune;
    BoughtPartMap differentialParts;

    BoughtParts GetPartStageData(PartType partType) const { return differentialParts.at(partType); }
    void UpdateValues(PartType partType, ValueType valueType, int stage, float valueFloat,
                      const std::string& valueString, bool bought);

    RECORD_FIELDS(mass, differential, drivetrain, boughtDifferentialTune, differentialTune,
                  differentialParts)
};

/// The tyres. Lower slip and higher force are better.
struct BoughtTires {
    float damage = 0;
    float slipLong = 0;
    float forceLong = 0;
    float slipLat = 0;
    float forceLat = 0;
    float width = 0;  ///< m.
    float durability = 0;
    BoughtPartMap tireParts;

    BoughtParts GetPartStageData(PartType partType) const { return tireParts.at(partType); }
    void UpdateValues(PartType partType, ValueType valueType, int stage, float valueFloat,
                      bool bought);
    void UpdateValuesForMechanic(PartType partType, ValueType valueType, int stage, float step);

    RECORD_FIELDS(damage, slipLong, forceLong, slipLat, forceLat, width, durability, tireParts)
};

/// The body.
struct BoughtChassis {
    float mass = 0;           ///< kg.
    float aeroDragSide = 0;   ///< Drag coefficient.
    float aeroDragFront = 0;  ///< Drag coefficient.
    float tireMass = 0;       ///< kg a wheel.
    float downforce = 0;      ///< N at each downforce point, at top speed.
    BoughtPartMap chassisParts;

    BoughtParts GetPartStageData(PartType partType) const { return chassisParts.at(partType); }
    void UpdateValues(PartType partType, ValueType valueType, int stage, float valueFloat,
                      bool bought);
    void UpdateValuesForMechanic(PartType partType, ValueType valueType, int stage, float step);

    RECORD_FIELDS(mass, aeroDragSide, aeroDragFront, tireMass, downforce, chassisParts)
};

}  // namespace cars
