#pragma once

#include <string_view>
#include <vector>

#include "cars/model/types/value_type.h"
#include "core/cards/car_info_holer_garage.h"
#include "core/cards/car_value_source.h"

namespace garage {

/// A line of a list of a car's values, and the value that it shows.
struct ValueRowHelper {
    cars::ValueType valueType{};
    engine::Ref<core::CarInfoHolerGarage> carInfoHoler;

    RECORD_FIELDS(valueType, carInfoHoler)
};

/// The panel beside the car on a stage: its name and origin, its quarter mile and its values.
class CarFacts : public engine::Component {
public:
    void Show(const core::CarValueSource& car, std::string_view carName);

private:
    /// Writes each row as "POWER (hp)" and its figure, and shows it.
    void ShowValueRows(const core::CarValueSource& car) const;

    ui::Text nameText;
    ui::Text originText;
    ui::Text runText;
    std::vector<ValueRowHelper> helpers;

    SCENE_FIELDS(nameText, originText, runText, helpers)
};

}  // namespace garage
