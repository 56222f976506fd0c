#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cars/model/types/car_name.h"

namespace cars {
struct BoughtCar;
}

namespace modes {

/// A car that is built when it is first looked at. Building one to a pace takes several runs of the
/// simulation, and a list of opponents is shown long before they are raced.
class LazyCar {
public:
    LazyCar() = default;
    explicit LazyCar(std::function<cars::BoughtCar()> build) : build(std::move(build)) {}

    const cars::BoughtCar& operator*() const;
    const cars::BoughtCar* operator->() const { return &**this; }

private:
    std::function<cars::BoughtCar()> build;
    mutable std::shared_ptr<const cars::BoughtCar> car;
};

/// A prepared opponent.
struct GenericOpponentValues {
    cars::CarName carName{};
    std::string opponentName;
    LazyCar racerCar;
};

}  // namespace modes
