/*
 * Rounds a time to the nearest hundredth, so 1.237 gives 1.24.
 */
#include "race/model/record_button_data.h"

#include <cmath>

namespace race {

float RecordKey(float time)
{
    return std::nearbyint(time * 100) / 100;
}

}  // namespace race
