/*
 * Converts the stored milliseconds to a time span, zero while online.
 */
#include "vorn/core/records/profile/profile_parts.h"

namespace vorn {

base::TimeSpan OnlineStatusData::LastSeenOnline() const
{
    return std::chrono::milliseconds(IsOnline ? 0 : LastSeenOnlineTimeStamp);
}

}  // namespace vorn
