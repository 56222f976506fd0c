#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace core {

/// A number that counts to its new value in a set time, whatever the distance.
class CountingNumbers : public engine::Component {
public:
    /// While the object is switched off, the target is written at once.
    void StartCount(double from, double to);
    ui::Text DisplayText() const { return Self().As<ui::Text>(); }

private:
    engine::Routine Count();

    float countDuration = 1;  ///< Seconds.
    // Doubles, because a frame's step of a small change vanishes in the float of a large balance.
    double currentValue = 0;
    double targetValue = 0;

    OPTIONAL_SCENE_FIELDS(countDuration)
};

}  // namespace core
