#include "vorn/core/records/common/period.h"

namespace vorn {

PeriodState PeriodState::GetDefault(std::string periodID, DatePeriod period)
{
    return {.PeriodID = std::move(periodID), .Period = period, .CheckinAvailable = true};
}

}  // namespace vorn
