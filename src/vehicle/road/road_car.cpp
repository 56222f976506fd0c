/*
 * Fills in a whole car from its drive, motor, mass and power. Sportiness reduces power and mass to
 * one number from 0 to 1, and most of the other figures are interpolated along it. The engine and
 * the wheels have to be set before FitGearbox runs, since the ratios, the shift point and the
 * clutch are derived from them.
 */
#include "vehicle/road/road_car.h"

#include <algorithm>
#include <cmath>

#include "vehicle/units.h"

namespace vehicle {
namespace {

/// Where a car stands between a runabout (0) and a supercar (1), by its kW for each tonne.
float Sportiness(const RoadCar& car)
{
    constexpr float kRunabout = 60;
    constexpr float kSupercar = 370;
    const float ratio = 1000 * car.power / car.mass;
    // The logarithm makes equal ratios of power to weight count as equal steps. For example, 150
    // kW in 1300 kg is 115 kW a tonne, which gives ln(115 / 60) / ln(370 / 60), or about 0.36.
    return std::clamp(std::log(ratio / kRunabout) / std::log(kSupercar / kRunabout), 0.f, 1.f);
}

EngineSettings TypicalEngine(const RoadCar& car, float sport)
{
    EngineSettings engine;
    engine.maxPower = car.power;
    engine.revLimiterRpm = std::lerp(6500.f, 8200.f, sport);
    engine.inertia = std::min(0.1f + car.power / 3000, 0.3f);
    switch (car.motor) {
        case Motor::Petrol:
            break;
        case Motor::Diesel:
            engine.revLimiterRpm = 4700;
            [[fallthrough]];
        case Motor::TurboPetrol:
            engine.powerCurve =
                car.motor == Motor::Diesel ? PowerCurve::Diesel() : PowerCurve::TurboPetrol();
            engine.induction = {.enabled = true, .powerGain = 1.4f, .spoolUpTime = 0.5f};
            // The given power includes boost but maxPower does not, so the gain is taken out here.
            // A 210 kW car gets a 150 kW engine, which full boost multiplies back to 210.
            engine.maxPower /= engine.induction.powerGain;
            break;
        case Motor::Electric:
            engine.electric = true;
            engine.powerCurve = PowerCurve::Electric();
            engine.revLimiterRpm = 10000;
            engine.inertia = 0.15f;
            break;
    }
    return engine;
}

void FitGearbox(Settings& settings, float sport)
{
    TransmissionSettings& box = settings.transmission;
    // The inverse of Settings::TopSpeedInGear: it finds the gear ratio that puts the limiter at a
    // given road speed. With 10000 rpm, a 0.29 m wheel, a final drive of 4 and 150 km/h the ratio
    // is about 1.82.
    const auto ratioFor = [&](float kmhAtLimiter) {
        return settings.engine.revLimiterRpm * kRadiansPerSecondPerRpm * settings.wheels.radius /
               (kmhAtLimiter / kKmhPerMetrePerSecond * box.finalDrive);
    };
    if (settings.engine.electric) {
        const float only = ratioFor(std::lerp(150.f, 320.f, sport));
        box.gears = SpreadGears(only, only, 1);
        box.efficiency = 0.95f;
    } else {
        box.gears = SpreadGears(ratioFor(std::lerp(52.f, 80.f, sport)),
                                ratioFor(std::lerp(220.f, 340.f, sport)), 6);
    }
    // From a leisurely manual to a dual clutch, which only the quickest cars have.
    box.shiftDuration = std::lerp(0.35f, 0.05f, sport * sport);
    box.upshiftRpm = settings.engine.PeakPowerRpm();
    // PeakTorque leaves boost out, as the rating of slipTorque demands, and the factor leaves half
    // as much again in hand before the clutch slips.
    settings.clutch.slipTorque = 1.5f * PeakTorque(settings.engine);
}

float TypicalRearWeightShare(const RoadCar& car, float sport)
{
    if (car.torqueBias == kFrontWheelDrive) return 0.38f;
    // Squaring keeps middling cars near the front-heavy end: a sport of 0.5 gives 0.4875, not
    // 0.515.
    if (car.torqueBias == kRearWheelDrive) return std::lerp(0.46f, 0.57f, sport * sport);
    return 0.46f;
}

}  // namespace

Settings TypicalSettings(const RoadCar& car)
{
    const float sport = Sportiness(car);
    Settings settings;
    settings.engine = TypicalEngine(car, sport);
    settings.torqueBias = car.torqueBias;
    settings.body.baseMass = car.mass;
    settings.body.centreOfMassHeight = std::lerp(0.55f, 0.44f, sport);
    settings.body.SetRearWeightShare(TypicalRearWeightShare(car, sport));

    settings.wheels.radius = std::lerp(0.29f, 0.35f, sport);
    settings.wheels.width = std::lerp(0.175f, 0.305f, sport);
    settings.wheels.mass = std::lerp(14.f, 23.f, sport);
    settings.wheels.forward = {.stiffness = std::lerp(1.f, 0.5f, sport),
                               .grip = std::lerp(0.95f, 1.15f, sport)};
    // The threshold is reached at about 104 kW a tonne.
    if (sport > 0.3f) {
        settings.frontDifferential.type = DifferentialType::LimitedSlip;
        settings.rearDifferential.type = DifferentialType::LimitedSlip;
    }

    settings.aerodynamics.frontalArea = std::clamp(1.5f + car.mass / 2400, 1.8f, 3.f);
    settings.aerodynamics.frontalDrag = car.motor == Motor::Electric ? 0.24f : 0.33f;
    FitGearbox(settings, sport);
    return settings;
}

// Spaces the forward gears between two ratios of the same sign, with a reverse as short as first
// gear. The exponent below 1 makes the early steps the widest: from 4 to 1 in six gears, second is
// about 2.73, a step of 1.47, while the last step is 1.25. With one forward gear the loop does not
// run, which avoids dividing by zero.
std::vector<float> SpreadGears(float first, float top, int forwardGears)
{
    constexpr float kProgression = 0.8f;
    std::vector<float> gears{-first, 0, first};
    for (int i = 1; i < forwardGears; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(forwardGears - 1);
        gears.push_back(first * std::pow(top / first, std::pow(along, kProgression)));
    }
    return gears;
}

float PeakTorque(const EngineSettings& engine)
{
    constexpr int kSamples = 50;
    float best = 0;
    for (int i = 1; i <= kSamples; ++i) {
        const float speed = static_cast<float>(i) / kSamples;
        // Torque is power over speed, so the share of power is divided by the share of speed.
        // Sampling starts above 0 to keep the divisor positive. The result is then scaled by the
        // torque of full power at the limiter, about 205 N m for 150 kW at 7000 rpm.
        best = std::max(best, engine.powerCurve.Evaluate(speed) / speed);
    }
    return best * 1000 * engine.maxPower / (engine.revLimiterRpm * kRadiansPerSecondPerRpm);
}

}  // namespace vehicle
