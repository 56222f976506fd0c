#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace race {

/// A read-out of a few characters.
class BraskDigitalGauge : public engine::Component {
public:
    const std::string& StringValue() const { return stringValue; }
    void SetStringValue(std::string value);

private:
    std::string stringValue;
    ui::Text displayText;

    SCENE_FIELDS(displayText)
};

}  // namespace race
