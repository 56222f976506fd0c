#pragma once

#include "base/enum_names.h"
#include "base/ordered_map.h"

namespace race {

NAMED_ENUM(RecordType, Acceleration, GearShift, NOS);

/// The judgement of a shift or a launch. Its names are also those of the three shift views.
NAMED_ENUM(ShiftType, EarlyShift, PerfectShift, LateShift);

/// One input of a run.
struct RecordButtonData {
    float timePressed = 0;  ///< How long the pedal was held (s).
    float rpm = 0;
    float speed = 0;  ///< km/h.
    ShiftType shiftType = ShiftType::EarlyShift;
    RecordType recordType = RecordType::Acceleration;
};

/// The inputs of a run by their time (s), in the order in which they were made.
using RunRecord = base::OrderedMap<float, RecordButtonData>;

/// The time under which a launch made at the very start is recorded.
inline constexpr float kStartRecordTime = -1;

}  // namespace race
