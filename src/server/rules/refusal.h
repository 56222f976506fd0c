#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vorn/core/records/common/error.h"

namespace server {

using vorn::ErrorCode;

/// Thrown by a rule to turn a call down. Whatever the call had changed is undone.
struct Refusal {
    ErrorCode code = ErrorCode::UNKNOWN;
    std::string message;  ///< Empty for the code's own, from errors.csv.
};

/// Thrown when a call has no live session.
struct NotSignedIn {};

/// Thrown when a body is not the record that the call takes.
struct MalformedRequest {
    std::string problem;
};

inline void Require(bool holds, ErrorCode code, std::string_view message = {})
{
    if (!holds) throw Refusal{code, std::string(message)};
}

inline void RequireValid(bool holds, std::string_view message)
{
    Require(holds, ErrorCode::INVALID_INPUT, message);
}

/// What a search found; a refusal when it found nothing.
template <class T>
T Found(std::optional<T> value, ErrorCode code, std::string_view message = {})
{
    Require(value.has_value(), code, message);
    return std::move(*value);
}

template <class T>
T& Found(T* value, ErrorCode code, std::string_view message = {})
{
    Require(value != nullptr, code, message);
    return *value;
}

}  // namespace server
