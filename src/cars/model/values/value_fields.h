/*
 * Finds the float that a value type stands for inside a record, by searching a compile-time table
 * of member pointers that belongs to the record's type. FieldOf does the search; EngineFieldOf and
 * ComponentFieldOf first choose which record of a car to search. The result points into the record
 * itself, so callers read or write in place, and it is good only as long as that record is. A
 * value type missing from the table gives null, which SetField and StepField pass over without a
 * write.
 */
#pragma once

#include <algorithm>
#include <array>
#include <type_traits>

#include "cars/model/owned/bought_car_engines.h"
#include "cars/model/owned/bought_components.h"

// Where each ValueType lives in the records of an owned car, and which way an upgrade moves it.
// The shop, the mechanic, the opponent builder and the data sheet all go through these tables.

namespace cars {

// Pairs a value type with a member pointer, which names a field without naming an object;
// `record.*member` turns it into the field of one particular record.
template <class Record>
struct ValueField {
    ValueType type;
    float Record::*member;
};

// The fallback is empty, so a record type without a table still compiles and FieldOf gives null
// for it. A specialisation has to be declared before the first use of its record type.
template <class Record>
inline constexpr std::array<ValueField<Record>, 0> kValueFields{};

// Holds only what the engine itself stores. Values of its forced-induction and nitro systems have
// their own tables, because those systems are separate records that EngineFieldOf must pick first.
template <>
inline constexpr auto kValueFields<BoughtCarEngines> = std::to_array<ValueField<BoughtCarEngines>>({
    {ValueType::Power, &BoughtCarEngines::power},
    {ValueType::Inertia, &BoughtCarEngines::inertia},
    {ValueType::RPM, &BoughtCarEngines::rpm},
    {ValueType::Engine_Durability, &BoughtCarEngines::durability},
});

template <>
inline constexpr auto kValueFields<EngineSystem> = std::to_array<ValueField<EngineSystem>>({
    {ValueType::Power_Gain, &EngineSystem::powerGain},
    {ValueType::Spool_Up_Time, &EngineSystem::spoolUpTime},
});

template <>
inline constexpr auto kValueFields<EngineNitro> = std::to_array<ValueField<EngineNitro>>({
    {ValueType::Capacity, &EngineNitro::capacity},
    {ValueType::Charge, &EngineNitro::charge},
    {ValueType::Flow, &EngineNitro::flow},
    {ValueType::Power_Coefficient, &EngineNitro::powerCoefficient},
});

// Slip_Torque is also in the table of DifferentialTune, so a value type alone does not identify a
// field: the record's type decides which one is meant.
template <>
inline constexpr auto kValueFields<BoughtGearbox> = std::to_array<ValueField<BoughtGearbox>>({
    {ValueType::Slip_Torque, &BoughtGearbox::slipTorque},
    {ValueType::Gearbox_Durability, &BoughtGearbox::durability},
    {ValueType::Shift_Duration, &BoughtGearbox::shiftDuration},
});

template <>
inline constexpr auto kValueFields<BoughtBrakes> = std::to_array<ValueField<BoughtBrakes>>({
    {ValueType::Braking_Torque, &BoughtBrakes::brakeTorque},
});

// Mass and Suspension_Mass name the same float, so a write through one is seen through the other.
template <>
inline constexpr auto kValueFields<BoughtSuspension> = std::to_array<ValueField<BoughtSuspension>>({
    {ValueType::Bump_Force, &BoughtSuspension::bumpForce},
    {ValueType::Rebound_Force, &BoughtSuspension::reboundForce},
    {ValueType::Spring_Force, &BoughtSuspension::springForce},
    {ValueType::Anti_Roll_Bar_Force, &BoughtSuspension::antiRollBarForce},
    {ValueType::Length, &BoughtSuspension::length},
    {ValueType::Mass, &BoughtSuspension::mass},
    {ValueType::Suspension_Mass, &BoughtSuspension::mass},
});

template <>
inline constexpr auto kValueFields<BoughtDifferential> =
    std::to_array<ValueField<BoughtDifferential>>({
        {ValueType::Mass, &BoughtDifferential::mass},
        {ValueType::Differential_Mass, &BoughtDifferential::mass},
    });

// Upgrades move these in different directions: for an amount of 0.1, StepField lowers slipLong by
// 0.1 but raises forceLong by 0.1.
template <>
inline constexpr auto kValueFields<BoughtTires> = std::to_array<ValueField<BoughtTires>>({
    {ValueType::Slip_Coefficient_Long, &BoughtTires::slipLong},
    {ValueType::Force_Coefficient_Long, &BoughtTires::forceLong},
    {ValueType::Slip_Coefficient_Lateral, &BoughtTires::slipLat},
    {ValueType::Force_Coefficient_Lateral, &BoughtTires::forceLat},
    {ValueType::Tires_Width, &BoughtTires::width},
    {ValueType::Tires_Durability, &BoughtTires::durability},
});

// Mass is the chassis's own share here; the suspension and differential tables map the same type
// to theirs, and ComponentFieldOf tells them apart by component.
template <>
inline constexpr auto kValueFields<BoughtChassis> = std::to_array<ValueField<BoughtChassis>>({
    {ValueType::Mass, &BoughtChassis::mass},
    {ValueType::Tires_Mass, &BoughtChassis::tireMass},
    {ValueType::Aero_Drag_Front_Cd, &BoughtChassis::aeroDragFront},
    {ValueType::Aero_Drag_Side_Cd, &BoughtChassis::aeroDragSide},
    {ValueType::Downforce, &BoughtChassis::downforce},
});

// ComponentFieldOf does not reach these fields, since for the suspension it searches the
// BoughtSuspension. A caller passes the tune itself to FieldOf.
template <>
inline constexpr auto kValueFields<SuspensionTune> = std::to_array<ValueField<SuspensionTune>>({
    {ValueType::Spring_Force, &SuspensionTune::springForce},
    {ValueType::Length, &SuspensionTune::length},
    {ValueType::Bump_Force, &SuspensionTune::bumpForce},
    {ValueType::Rebound_Force, &SuspensionTune::reboundForce},
    {ValueType::Toe_Angle, &SuspensionTune::toeAngle},
    {ValueType::Caster, &SuspensionTune::caster},
    {ValueType::Rim_Offset, &SuspensionTune::rimOffset},
    {ValueType::Camber, &SuspensionTune::camber},
    {ValueType::AntiSquat, &SuspensionTune::antiSquat},
});

template <>
inline constexpr auto kValueFields<DifferentialTune> = std::to_array<ValueField<DifferentialTune>>({
    {ValueType::Slip_Torque, &DifferentialTune::slipTorque},
    {ValueType::Stifness, &DifferentialTune::stifness},
    {ValueType::PowerRamp, &DifferentialTune::powerRamp},
    {ValueType::CostRamp, &DifferentialTune::costRamp},
});

/// The values whose stages hold a positive amount that is taken off.
inline constexpr std::array kReducedValues{ValueType::Mass,
                                           ValueType::Tires_Mass,
                                           ValueType::Shift_Duration,
                                           ValueType::Aero_Drag_Front_Cd,
                                           ValueType::Aero_Drag_Side_Cd,
                                           ValueType::Slip_Coefficient_Long,
                                           ValueType::Slip_Coefficient_Lateral,
                                           ValueType::Length};

// A type that is not in kReducedValues counts as one that grows, so a new value that upgrades
// should lower must be added to that list. With an amount of 30, a Power of 200 steps to 230,
// while a Mass of 1200 steps to 1170.
constexpr ValueAction ActionFor(ValueType type)
{
    const bool reduced = std::ranges::find(kReducedValues, type) != kReducedValues.end();
    return reduced ? ValueAction::Reduce : ValueAction::Ad;
}

/// What a stage's amount adds to a value.
constexpr float SignedStep(ValueAction action, float amount)
{
    // The amount is negated for every action other than Ad.
    return action == ValueAction::Ad ? amount : -amount;
}

// Carries the constness of the record over to the pointer, so one template serves both readers and
// writers and a const car cannot be changed through the result.
template <class Record>
using FieldPointer = std::conditional_t<std::is_const_v<Record>, const float*, float*>;

/// The field of a record that holds a value, or null when the record has none for it.
template <class Record>
FieldPointer<Record> FieldOf(Record& record, ValueType type)
{
    // The tables are specialised for the plain record type. Without remove_const_t, a const record
    // would select the empty fallback and no value would ever be found in it.
    for (const auto& field : kValueFields<std::remove_const_t<Record>>) {
        if (field.type == type) return &(record.*field.member);
    }
    return nullptr;
}

/// As FieldOf, but also looks into the engine's systems: the one that `section` names, or else
/// the equipped ones.
template <class Engine>
FieldPointer<Engine> EngineFieldOf(Engine& engine, CarComponentType section, ValueType type)
{
    // A section of one kind leaves the other kind at what is equipped: naming a nitro system still
    // searches the equipped forced induction, and a section that is neither searches both equipped
    // systems.
    const auto system = IsForcedInduction(section) ? section : engine.equippedEngineSystem;
    const auto nitro = IsNitro(section) ? section : engine.equippedEngineNitro;
    // The engine's own fields come first, and the systems are searched only while nothing has been
    // found. No value type is in more than one of the three tables, so the order does not alter
    // the result.
    auto* field = FieldOf(engine, type);
    // An engine may lack the system asked for; `contains` keeps `at` from being called with a
    // missing key, and the field then stays null.
    if (!field && engine.engineSystem.contains(system)) {
        field = FieldOf(engine.engineSystem.at(system), type);
    }
    if (!field && engine.engineNitro.contains(nitro)) {
        field = FieldOf(engine.engineNitro.at(nitro), type);
    }
    return field;
}

/// The field that the stages of one component or engine section of a car change, or null.
template <class Car>
FieldPointer<Car> ComponentFieldOf(Car& car, CarComponentType component, ValueType type)
{
    switch (component) {
        case CarComponentType::Gearbox:
            return FieldOf(car.gearbox, type);
        case CarComponentType::Brakes:
            return FieldOf(car.brakes, type);
        case CarComponentType::Suspension:
            return FieldOf(car.suspension, type);
        case CarComponentType::Drivetrain:
            return FieldOf(car.differential, type);
        case CarComponentType::Tires:
            return FieldOf(car.tires, type);
        case CarComponentType::Chassis:
            return FieldOf(car.chassis, type);
        // Whatever has no case of its own is taken as a part or section of the engine, so a new
        // component with its own record needs a case here or its values are looked for in the
        // engine.
        default:
            return EngineFieldOf(car.GetEngine(), component, type);
    }
}

/// Keeps the condition of a component that wears within its durability.
template <class Record>
void CapCondition(Record& record)
{
    // Decided at compile time: for a record without a damage field the body vanishes, while one
    // that has damage must also have durability. Damage of 80 with a durability of 60 becomes 60;
    // a smaller damage stays as it is.
    if constexpr (requires { record.damage; }) {
        record.damage = std::min(record.damage, record.durability);
    }
}

// The value is written before the cap, so that a lowered durability takes effect at once: setting
// it from 100 to 70 with damage at 90 brings damage down to 70. The cap also runs when the record
// has no field for the type.
template <class Record>
void SetField(Record& record, ValueType type, float value)
{
    if (float* field = FieldOf(record, type)) *field = value;
    CapCondition(record);
}

/// Moves a value by a stage's amount, in the direction in which upgrades move that value.
template <class Record>
void StepField(Record& record, ValueType type, float amount)
{
    // Damage is not capped here, unlike in SetField. Durabilities are among the values that grow,
    // so a positive amount only raises the limit.
    if (float* field = FieldOf(record, type)) *field += SignedStep(ActionFor(type), amount);
}

}  // namespace cars
