/*
 * Counts a number text up or down: StartCount stores both ends and starts Count, which redraws
 * once a frame until the value meets the target.
 */
#include "core/widgets/counting_numbers.h"

#include <cmath>

#include "base/log.h"
#include "base/number_format.h"

namespace core {

REGISTER_COMPONENT(CountingNumbers);

void CountingNumbers::StartCount(double from, double to)
{
    currentValue = from;
    targetValue = to;
    if (!Self().Has("text")) {
        base::log::Error("<color=red>Eroare: </color>Nu exista componenta de text!");
    } else if (Self().ActiveInHierarchy() && from != to) {
        StartRoutine(Count());
    } else {
        DisplayText().SetText(base::FormatGroupedOrZero(to));
    }
}

engine::Routine CountingNumbers::Count()
{
    // The speed is fixed at the start: 0 to 500 in 2 seconds gives 250 a second, so a frame of
    // 0.02 seconds adds 5.
    const double rate = std::abs(targetValue - currentValue) / countDuration;
    while (currentValue != targetValue) {
        const double step = rate * engine::time::Delta();
        const double left = targetValue - currentValue;
        // A step that would reach or pass the target lands exactly on it, which the loop's != test
        // needs to end.
        currentValue =
            std::abs(left) > step ? currentValue + std::copysign(step, left) : targetValue;
        DisplayText().SetText(base::FormatGroupedOrZero(currentValue));
        co_await engine::NextFrame();
    }
}

}  // namespace core
