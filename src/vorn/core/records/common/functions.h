#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace vorn {

/// Base of every cloud function's parameter.
struct FunctionBaseRequest {
    std::string
        ProfileID;  ///< The server trusts the session, never this field, for who is calling.

    RECORD_FIELDS(ProfileID)
};

/// Stands for the parameter of a function that takes none.
struct FunctionNoRequest {
    RECORD_FIELDS()
};

/// Names the one object that a function acts on.
struct FunctionIDRequest : FunctionBaseRequest {
    std::string ID;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, ID)
};

/// Names one entry by its key, tag or instance id.
struct FunctionKeyRequest : FunctionBaseRequest {
    std::string Key;

    DERIVED_RECORD_FIELDS(FunctionBaseRequest, Key)
};

/// Reply of a function that only succeeds or fails.
struct FunctionEmptyResult {
    RECORD_FIELDS()
};

/// Reply of every badge function.
struct FunctionBadgeResult {
    int Count = 0;

    RECORD_FIELDS(Count)
};

/// A reply of one flag.
struct FunctionBoolResult {
    bool Value = false;

    RECORD_FIELDS(Value)
};

/// A reply of one number.
struct FunctionIntResult {
    int Value = 0;

    RECORD_FIELDS(Value)
};

/// A stored list of identifiers.
struct IDListContainer {
    std::vector<std::string> IDs;

    RECORD_FIELDS(IDs)
};

}  // namespace vorn
