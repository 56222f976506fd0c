#pragma once

#include <string>

#include "cars/model/types/value_type.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "engine/ui/value_controls.h"

namespace upgrades {

/// A slider for one value of a tune, under a line that names it.
class TuneValueRow : public engine::Component {
protected:
    /// Ends as a move of the slider does, with the value brought into the range.
    void SetData(float min, float max, float value);
    std::string NameAndValue(float value) const;
    virtual void OnSliderValueChanged(float value) = 0;

    cars::ValueType valueType{};
    float minValue = 0;
    float maxValue = 0;
    ui::Text dataText;
    ui::Slider slider;
    std::string valueName;
    std::string unit;

private:
    void OnBound() override;
    void GetUnitAndName();

    bool integerValue = false;

    SCENE_FIELDS(valueType, minValue, maxValue, integerValue, dataText, slider)
};

}  // namespace upgrades
