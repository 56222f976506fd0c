#pragma once

#include <optional>
#include <string>

#include "base/record.h"
#include "vorn/core/records/common/error.h"

namespace vorn {

/// Base of every module result. A failed result has only `Error` set.
struct VornBaseResult {
    bool IsSuccess = false;
    std::optional<VornError> Error;

    RECORD_FIELDS(IsSuccess, Error)
};

/// Base of the queries about one profile.
struct VornBaseRequest {
    std::string ProfileID;

    RECORD_FIELDS(ProfileID)
};

/// Answer of every badge call.
struct VornBadgeResult : VornBaseResult {
    int Count = 0;  ///< Things waiting for the player.

    DERIVED_RECORD_FIELDS(VornBaseResult, Count)
};

}  // namespace vorn
