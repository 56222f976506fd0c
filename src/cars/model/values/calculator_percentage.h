#pragma once

#include <cmath>

namespace cars {

/// The small formulas behind prices and quest targets.
struct CalculatorPercentage {
    /// That many per cent of a value (not the value after the change).
    static float GetNewValue(float baseValue, float percent) { return baseValue * percent / 100; }
    static float Reduced(float value, float percent) { return value - GetNewValue(value, percent); }

    /// The target of a quest level.
    static double JobsFormula(float maxLevel, float multiplicator, float exponent)
    {
        return std::floor(std::pow(maxLevel, exponent) * multiplicator);
    }
};

/// Per cent off the price of a car.
struct Discounts {
    static constexpr int CAR_DISCOUNT_VIP = 25;
    static constexpr int CAR_DISCOUNT_TICKET = 20;
};

}  // namespace cars
