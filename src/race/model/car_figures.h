#pragma once

#include <string>

namespace cars {
struct BoughtCar;
}

namespace race {

/// What the cards of a race say of a car.
struct CarFigures {
    std::string name;
    std::string classLetter;  ///< By its points, which upgrades raise.
    std::string points;
    std::string powerPerTone;  ///< Without its unit.

    static CarFigures Of(const cars::BoughtCar& car);
};

}  // namespace race
