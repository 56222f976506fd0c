#pragma once

#include "base/enum_names.h"

namespace engine {

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine,
           InOutSine, InCirc, OutCirc, InOutCirc, InExpo, OutExpo, InOutExpo, InBack, OutBack,
           InOutBack);

/// Maps progress in time, 0 to 1, to progress in value.
float Eased(Ease ease, float progress);

}  // namespace engine
