#pragma once

#include "base/enum_names.h"

namespace cars {

/// The parts inside the components. Which of them a component has is up to the definitions.
NAMED_ENUM(PartType, Ported_Cilinderhead, Valves, Spring_Retainers, Camshaft, Head_Studs,
           Throttle_Body, Air_Filter, Intake_Pipe, Intake_Manifold, Timing_Gear, Engine_Block,
           Cilinders, Pistons, Conrods, Crankshaft, Flywheel, Oil_Pump, Spark_Plugs, ECU,
           Ignition_Coils, Injectors, Intank_Fuel_Pump, Inline_Fuel_Pump, Fuel_Pressure_Regulator,
           Fuel_Ramp, Exhaust_Mnifold, Downpipe, Exhaust_Diameter, Catalyst, Muffler, Bottle,
           Nozzles, Reservoir, Pump, Boost_Controller, Turbo_Case, Turbo_Bearings, Turbo_Wheel,
           Wastegate, Intercooler, Intercooler_Pipe, Blow_Off, Pulley, Charge_Cooler, Charge_Pipe,
           Clutch, Shifter, Gearbox_Swap, Reail_Pressure_Senzor, Brake_Disk, Brake_Caliper,
           Brake_Pads, Brake_Lines, Springs, Shock_Absorbers, Anti_Roll_Bar, Suspension_Arms,
           Air_Bags, Driveshaft, Differential, Layout, Compound, Size, Rims, Hood, Trunk,
           Front_Bumper, Rear_Bumper, Sideskirts, Roof, Body, Struts, Wing, Electrical_Engine,
           Circuit_Board, Inveter, Cables, Small_Circuit);

/// Whether the part's stages are alternatives, of which stage 0 is the one the car comes with.
constexpr bool IsChoice(PartType part)
{
    return part == PartType::Gearbox_Swap || part == PartType::Differential ||
           part == PartType::Layout;
}

}  // namespace cars
