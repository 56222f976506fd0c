/*
 * Passes a string on to the text only when it differs from the last one.
 */
#include "race/hud/brask_digital_gauge.h"

namespace race {

REGISTER_COMPONENT(BraskDigitalGauge);

void BraskDigitalGauge::SetStringValue(std::string value)
{
    if (value == stringValue) return;
    stringValue = std::move(value);
    displayText.SetLiteral(stringValue);
}

}  // namespace race
