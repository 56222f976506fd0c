#pragma once

#include <string_view>

#include "base/record.h"
#include "cars/model/types/car_name.h"
#include "cars/model/types/car_type.h"
#include "core/model/race_options.h"

namespace core {

/// The preference that leads back to the customisation garage after a test drive from there.
inline constexpr std::string_view kGoBackToTuneKey = "GoBackToTune";

/// Brings the player back to the same car at the dealer after a test drive.
struct GoBackToShoroom {
    static constexpr std::string_view kPreferenceKey = "GoBackToShowroom";

    int indexCar = 0;
    cars::CarName carName{};
    cars::CarType carClass{};
    GameType gameType{};

    RECORD_FIELDS(indexCar, carName, carClass, gameType)
};

}  // namespace core
