#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/record.h"
#include "cars/model/types/value_type.h"

namespace cars {

/// Every gear list starts with reverse and neutral, so gear n is at index n + 1.
inline constexpr int kFirstGearIndex = 2;

/// Every forward gear of every gear set that is sold lies between these.
inline constexpr float kLeastGearRatio = 0.3f;
inline constexpr float kMostGearRatio = 6;

/// The least and the most that a tuning slider offers.
struct TuneRange {
    float least = 0;
    float most = 0;

    /// False for a value that is not a number.
    bool Holds(float value) const { return value >= least && value <= most; }
};

/// Of the final drive of a tuned gear set.
inline constexpr TuneRange kFinalDriveRange{2, 6};

/// Of a wheel angle, the spring travel, the anti-squat or a setting of the differential; none for
/// the three forces of the springs, whose ranges come from the car.
std::optional<TuneRange> TuneRangeOf(ValueType valueType);

/// One gear set that a car owns.
struct GearboxSwap {
    float finalDrive = 4;
    std::vector<float> gears;  ///< Reverse (negative), 0, then the forward gears.

    int ForwardGearCount() const { return static_cast<int>(gears.size()) - kFirstGearIndex; }

    RECORD_FIELDS(finalDrive, gears)
};

/// The data asset of a gear list as sold, laid out like GearboxSwap::gears, for final drive 4.
struct GearingProfile {
    std::vector<float> gears;
};

/// The values that the suspension shares with its tune.
inline constexpr std::array kSpringValues{ValueType::Bump_Force, ValueType::Rebound_Force,
                                          ValueType::Spring_Force, ValueType::Length};

/// The suspension settings that the player can adjust.
struct SuspensionTune {
    float bumpForce = 0;     ///< N s/m.
    float reboundForce = 0;  ///< N s/m.
    float springForce = 0;   ///< N.
    float length = 0;        ///< Spring travel (cm).
    float toeAngle = 0;      ///< Degrees.
    float caster = 0;        ///< Degrees.
    float rimOffset = 0;     ///< Outwards (m).
    float antiSquat = 0;     ///< 0 to 1.
    float camber = 0;        ///< Degrees.

    /// A value that is no setting reads as the rim offset.
    float GetValue(ValueType valueType) const;
    void ChangeValue(ValueType valueType, float value);

    RECORD_FIELDS(bumpForce, reboundForce, springForce, length, toeAngle, caster, rimOffset,
                  antiSquat, camber)
};

/// The differential settings that the player can adjust.
struct DifferentialTune {
    float stifness = 0.1f;    ///< 0 to 1.
    float slipTorque = 1000;  ///< N m.
    float powerRamp = 1;      ///< 0 to 1.
    float costRamp = 0.5f;    ///< Coast ramp, 0 to 1.

    /// A value that is no setting reads as 0.
    float GetValue(ValueType valueType) const;

    RECORD_FIELDS(stifness, slipTorque, powerRamp, costRamp)
};

}  // namespace cars
