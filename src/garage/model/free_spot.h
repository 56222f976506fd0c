#pragma once

#include "core/model/notice.h"

namespace garage {

/// Whether the garage has room for one more car. A refusal says so, with the error sound.
core::Verdict RequireFreeSpot();

}  // namespace garage
