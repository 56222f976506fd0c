#pragma once

#include <type_traits>
#include <utility>

#include "base/callback.h"
#include "vorn/core/records/common/results.h"

/// Every operation of a module ends by giving one result record to its completion callback.
namespace vorn {

template <class Result>
using Completion = base::Callback<const Result&>;

using OnFailed = base::Callback<const VornError&>;

template <class Result>
Result Succeeded(Result result = {})
{
    result.IsSuccess = true;
    return result;
}

template <class Result>
Result Failed(VornError error)
{
    Result result;
    result.Error = std::move(error);
    return result;
}

/// `Succeed(done, {.Count = reply.Count})`.
template <class Result>
void Succeed(const Completion<Result>& done, std::type_identity_t<Result> result = {})
{
    done(Succeeded(std::move(result)));
}

/// The reply handler for an adapter call whose reply carries nothing.
inline auto SucceedWith(Completion<VornBaseResult> done)
{
    return [done](const auto&) { Succeed(done); };
}

/// The failure handler for an adapter call: it gives `done` a failed result.
template <class Result>
OnFailed FailWith(Completion<Result> done)
{
    return [done](const VornError& error) { done(Failed<Result>(error)); };
}

}  // namespace vorn
