#pragma once

#include <optional>
#include <utility>

#include "services/backend/wire/protocol.h"
#include "vorn/core/records/common/error.h"
#include "vorn/core/records/common/functions.h"
#include "vorn/core/records/json/json_plugin.h"

/// Reads the replies of cloud functions, and makes them.
namespace vorn::FunctionUtils {

/// A reply's error, or else its record.
template <class T>
struct Outcome {
    std::optional<VornError> error;
    T value{};
};

/// Unpacks the payload once, and hands it to `read` unless it holds an error.
std::optional<VornError> ReadPayload(const services::FunctionReply& reply,
                                     const std::function<void(base::JsonReader)>& read);

/// A reply without a payload gives an empty record; one that cannot be read gives an error.
template <class T>
Outcome<T> GetResult(const services::FunctionReply& reply)
{
    T value{};
    auto error = ReadPayload(reply, [&](base::JsonReader root) { base::ReadValue(root, value); });
    if (error) return {std::move(error)};
    return {std::nullopt, std::move(value)};
}

inline std::optional<VornError> GetVornError(const services::FunctionReply& reply)
{
    return ReadPayload(reply, [](base::JsonReader) {});
}

template <class T>
services::FunctionReply MakeReply(const T& record)
{
    return {.Payload = JsonPlugin::ToJsonCompress(record)};
}

/// The error needs a message, or it reads as a success.
services::FunctionReply MakeErrorReply(VornError error);

}  // namespace vorn::FunctionUtils
