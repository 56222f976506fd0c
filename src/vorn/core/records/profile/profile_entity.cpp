/*
 * Provides two presets for choosing which profile parts to load.
 */
#include "vorn/core/records/profile/profile_entity.h"

namespace vorn {

VornProfileConstraints VornProfileConstraints::Full()
{
    // Starting from Default means a part added there is loaded here too.
    auto all = Default();
    all.LoadStatistics = all.LoadProfileData = true;
    return all;
}

VornProfileConstraints VornProfileConstraints::Default()
{
    return {.LoadAvatar = true, .LoadClan = true, .LoadLevel = true, .LoadOnlineStatus = true};
}

}  // namespace vorn
