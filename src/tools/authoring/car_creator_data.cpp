/*
 * Works out two things for a car's authoring record: its horsepower from the Power rows, and its
 * stock column from the settings of the simulated car. PutStockValues pairs the table lists with
 * arrays of readings; PutReadings looks up a row's value type in the array and calls the function
 * found there on a shared StockTemplate. Rows without a reading keep what they had. ShowPower sums
 * the rows as they stand, so it must run after PutStockValues for the hp fields to reflect new
 * stock values.
 */
#include "tools/authoring/car_creator_data.h"

#include <array>
#include <cmath>
#include <span>

#include "base/log.h"
#include "cars/model/definition/car_assets.h"
#include "cars/model/definition/part_stage_data.h"
#include "cars/model/owned/car_settings.h"
#include "cars/model/values/car_value.h"

namespace tools {
namespace {

using cars::ValueType;

/// The template has seconds and metres where the definitions have milliseconds and centimetres.
constexpr double kMillisecondsPerSecond = 1000;
constexpr double kCentimetresPerMetre = 100;

/// What the stock values are read from.
struct StockTemplate {
    // Held by reference, so the settings must outlive this struct; it is built and used within one
    // PutStockValues call.
    const vehicle::Settings& car;
    const vehicle::AerodynamicsSettings* aerodynamics;  ///< Null when the car has none.
    /// The engine's power is shared evenly by these: one in each of the five sections of a
    /// combustion engine, one for a motor, whose parts are all in one section.
    int powerRows;
};

/// The part of the template that a reading needs, which some cars lack.
enum class Needs { Nothing, Induction, Aerodynamics };

// The function is a plain pointer, which lambdas without captures convert to, so the arrays can be
// constexpr. Call it only after Has has accepted the needs.
struct StockReading {
    ValueType valueType;
    Needs needs;
    float (*read)(const StockTemplate&);
};

using Car = const StockTemplate&;

// Power is the one value divided among rows: 300 kW over five rows puts 60 in each, and 303 kW
// also puts 60, as the fraction is cut off. The other values go whole into every matching row.
constexpr std::array kEngineReadings{
    StockReading{ValueType::Power, Needs::Nothing,
                 [](Car c) { return std::trunc(c.car.engine.maxPower / float(c.powerRows)); }},
    StockReading{ValueType::Inertia, Needs::Nothing, [](Car c) { return c.car.engine.inertia; }},
    StockReading{ValueType::RPM, Needs::Nothing, [](Car c) { return c.car.engine.revLimiterRpm; }},
    StockReading{ValueType::Power_Gain, Needs::Induction,
                 [](Car c) { return c.car.engine.induction.powerGain; }},
    StockReading{ValueType::Spool_Up_Time, Needs::Induction,
                 [](Car c) {
                     return cars::RoundSum(c.car.engine.induction.spoolUpTime *
                                           kMillisecondsPerSecond);
                 }},
};

// Slip torque is read from the clutch settings, but its rows are looked for among the gearbox
// tables.
constexpr std::array kGearboxReadings{
    StockReading{ValueType::Shift_Duration, Needs::Nothing,
                 [](Car c) { return c.car.transmission.shiftDuration; }},
    StockReading{ValueType::Slip_Torque, Needs::Nothing,
                 [](Car c) { return c.car.clutch.slipTorque; }},
};

constexpr std::array kBrakeReadings{
    StockReading{ValueType::Braking_Torque, Needs::Nothing,
                 [](Car c) { return c.car.brakeTorque; }},
};

// Only the spring length changes its unit: 0.3 m becomes 30 cm.
constexpr std::array kSuspensionReadings{
    StockReading{ValueType::Anti_Roll_Bar_Force, Needs::Nothing,
                 [](Car c) { return c.car.suspension.antiRollBarForce; }},
    StockReading{ValueType::Spring_Force, Needs::Nothing,
                 [](Car c) { return c.car.suspension.springForce; }},
    StockReading{
        ValueType::Length, Needs::Nothing,
        [](Car c) { return cars::RoundSum(c.car.suspension.springLength * kCentimetresPerMetre); }},
    StockReading{ValueType::Bump_Force, Needs::Nothing,
                 [](Car c) { return c.car.suspension.bumpRate; }},
    StockReading{ValueType::Rebound_Force, Needs::Nothing,
                 [](Car c) { return c.car.suspension.reboundRate; }},
};

/// The simulation has one set of tyres for the four wheels, so the front-left one is any of them.
constexpr std::array kTireReadings{
    StockReading{ValueType::Slip_Coefficient_Long, Needs::Nothing,
                 [](Car c) { return c.car.wheels.forward.stiffness; }},
    StockReading{ValueType::Force_Coefficient_Long, Needs::Nothing,
                 [](Car c) { return c.car.wheels.forward.grip; }},
    StockReading{ValueType::Slip_Coefficient_Lateral, Needs::Nothing,
                 [](Car c) { return c.car.wheels.side.stiffness; }},
    StockReading{ValueType::Force_Coefficient_Lateral, Needs::Nothing,
                 [](Car c) { return c.car.wheels.side.grip; }},
    StockReading{ValueType::Tires_Width, Needs::Nothing, [](Car c) { return c.car.wheels.width; }},
};

// The tyres' mass is looked for in the chassis list; a Tires_Mass row in the tires list is not
// filled. The drag readings follow a pointer that can be null, so they must keep
// Needs::Aerodynamics.
constexpr std::array kChassisReadings{
    StockReading{ValueType::Mass, Needs::Nothing, [](Car c) { return c.car.body.baseMass; }},
    StockReading{ValueType::Tires_Mass, Needs::Nothing, [](Car c) { return c.car.wheels.mass; }},
    StockReading{ValueType::Aero_Drag_Front_Cd, Needs::Aerodynamics,
                 [](Car c) { return c.aerodynamics->frontalDrag; }},
    StockReading{ValueType::Aero_Drag_Side_Cd, Needs::Aerodynamics,
                 [](Car c) { return c.aerodynamics->sideDrag; }},
};

// Induction settings exist for every car and carry a flag, while missing aerodynamics show as a
// null pointer.
bool Has(const StockTemplate& stock, Needs needs)
{
    switch (needs) {
        case Needs::Induction:
            return stock.car.engine.induction.enabled;
        case Needs::Aerodynamics:
            return stock.aerodynamics != nullptr;
        case Needs::Nothing:
            break;
    }
    return true;
}

/// Fills the stock column of every row of the tables that one of the readings knows.
int PutReadings(std::vector<CarComponentHelper>& tables, std::span<const StockReading> readings,
                const StockTemplate& stock)
{
    int filled = 0;
    for (CarComponentHelper& table : tables) {
        for (ComponentStageData& row : table.componentStageData) {
            const auto reading =
                std::ranges::find(readings, row.valueType, &StockReading::valueType);
            // The end check must come first, since the needs are read through the iterator. A
            // skipped row keeps its value and is not counted.
            if (reading == readings.end() || !Has(stock, reading->needs)) continue;
            row.valueFloatStock = reading->read(stock);
            ++filled;
        }
    }
    return filled;
}

}  // namespace

void CarCreatorData::ShowPower()
{
    // Summed in double and rounded once at the end, so that rounding errors of single rows do not
    // add up.
    std::array<double, 6> sums{};
    for (const CarComponentHelper& table : component) {
        for (const ComponentStageData& row : table.componentStageData) {
            if (row.valueType != ValueType::Power) continue;
            const std::vector<float> columns = row.Columns();
            // The columns are totals, so no stage is added to the one before: two rows with 60 and
            // 70 at stage 1 give 130 kW there, whatever their stock values.
            for (size_t column = 0; column < sums.size(); ++column) {
                sums[column] += columns[column];
            }
        }
    }
    // In the order of Columns(), stock first. This array, the sums and the columns must all keep
    // the same length of six.
    const std::array powers{&stockPower,  &stage1Power, &stage2Power,
                            &stage3Power, &stage4Power, &stage5Power};
    for (size_t column = 0; column < powers.size(); ++column) {
        *powers[column] = cars::RoundSum(sums[column] * cars::kHorsepowerPerKilowatt);
    }
}

int CarCreatorData::PutStockValues()
{
    const vehicle::Settings stock = cars::TemplateSettings(cars::LoadCarDefinition(carName));
    base::log::Debug("Template of {}: {} kW at {} rpm, {} kg", carName, stock.engine.maxPower,
                     stock.engine.revLimiterRpm, stock.body.baseMass);
    // This pointer is never null, so the drag rows are always filled on this path.
    return PutStockValues(stock, &stock.aerodynamics);
}

int CarCreatorData::PutStockValues(const vehicle::Settings& stock,
                                   const vehicle::AerodynamicsSettings* aerodynamics)
{
    // Counted over all the engine's tables before any is filled, because each share depends on the
    // total. When it is zero there is no Power row either, so nothing divides by it.
    int powerRows = 0;
    for (const CarComponentHelper& table : component) {
        powerRows += static_cast<int>(std::ranges::count(table.componentStageData, ValueType::Power,
                                                         &ComponentStageData::valueType));
    }
    const StockTemplate source{stock, aerodynamics, powerRows};
    // Each list is searched with its own readings only. The differential has none, so its tables
    // stay as they are.
    return PutReadings(component, kEngineReadings, source) +
           PutReadings(gearbox, kGearboxReadings, source) +
           PutReadings(brakes, kBrakeReadings, source) +
           PutReadings(suspension, kSuspensionReadings, source) +
           PutReadings(tires, kTireReadings, source) +
           PutReadings(chassis, kChassisReadings, source);
}

}  // namespace tools
