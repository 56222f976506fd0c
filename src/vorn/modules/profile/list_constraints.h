#pragma once

#include "vorn/core/config/settings.h"
#include "vorn/core/records/profile/profile_entity.h"

namespace vorn {

/// What a list of players loads when its caller names nothing.
inline VornProfileConstraints DefaultListConstraints()
{
    return {.LoadAvatar = true,
            .LoadOnlineStatus = VornScriptable::Get<ProfileConfigData>().EnableOnlineStatus};
}

}  // namespace vorn
