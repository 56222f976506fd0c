#pragma once

#include "base/enum_names.h"

namespace cars {

/// The values that stages change, screens show and the opponent tables set.
NAMED_ENUM(ValueType, Power, Inertia, RPM, Engine_Durability, Power_Gain, Spool_Up_Time, Capacity,
           Charge, Flow, Power_Coefficient, Slip_Torque, Gearbox_Durability, Shift_Duration,
           Gearbox_Swap, Braking_Torque, Anti_Roll_Bar_Force, Spring_Force, Length, Bump_Force,
           Rebound_Force, Mass, Differential, Drivetrain_Swap, Slip_Coefficient_Long,
           Force_Coefficient_Long, Slip_Coefficient_Lateral, Force_Coefficient_Lateral, Tires_Width,
           Tires_Mass, Tires_Durability, Aero_Drag_Front_Cd, Aero_Drag_Side_Cd, Downforce,
           Power_Per_Tone, VIN, Year, Number_Of_Gears, Gears, Suspension_Mass, Differential_Mass,
           Car_Class, Car_Points, Country, Final_Drive, Perfromance_One_Mile, Performance_Half_Mile,
           Performance_Quarter_Mile, Performance_Double_Quarter_Mile, Performance_60_ft, Speed,
           Torque, Camber_Top, Camber_Bottom, Toe_Angle, Caster, Rim_Offset, Stifness, PowerRamp,
           CostRamp, ReactionTime, NosChance, ForceInduction, ForaceInductionChance, Nitro, RaceWin,
           RaceLoose, TotalRace, Camber, AntiSquat, TrackTraction, SuspensionAI, GearboxAI,
           SpeedLimiter, ChangeGearboxGears, EngineSize, EngineChance, EngineName, EngineCylinders);

/// What a stage does with its amount. `Nothing` goes with values that are words.
NAMED_ENUM(ValueAction, Ad, Reduce, Nothing);

}  // namespace cars
