#pragma once

#include <string>

#include "cars/model/owned/tunes.h"
#include "cars/model/types/value_type.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"

namespace upgrades {

/// A slider for one value of a tune, under a line that names it.
class TuneValueRow : public engine::Component {
protected:
    /// Ends as a move of the slider does, with the value brought into the range.
    void SetData(cars::TuneRange range, float value);
    /// What the slider offers for the value, unless the car sets it.
    cars::TuneRange OwnRange() const { return cars::TuneRangeOf(valueType).value(); }
    std::string NameAndValue(float value) const;
    virtual void OnSliderValueChanged(float value) = 0;

    cars::ValueType valueType{};
    ui::Text dataText;
    ui::Slider slider;
    std::string valueName;
    std::string unit;

private:
    void OnBound() override;
    void GetUnitAndName();

    bool integerValue = false;

    SCENE_FIELDS(valueType, integerValue, dataText, slider)
};

}  // namespace upgrades
