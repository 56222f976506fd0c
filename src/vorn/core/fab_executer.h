#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "services/backend/backend_access.h"
#include "services/backend/backend_client.h"
#include "vorn/core/completion.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/function_utils.h"

namespace vorn {

/// Base of the adapters: the only place where a feature talks to the backend client. There is one
/// adapter of each class, made on first request and kept while the game runs.
class FabExecuter {
public:
    template <class Reply>
    using OnReply = std::type_identity_t<base::Callback<const Reply&>>;

    virtual ~FabExecuter() = default;

    template <std::derived_from<FabExecuter> T>
    static T& Get()
    {
        FabExecuter* const known = Find(typeid(T));
        return static_cast<T&>(known ? *known : Register(std::make_unique<T>()));
    }

protected:
    virtual void Init() {}

    /// Runs a cloud function. On a later frame `onReply` gets its reply record; or else `onFailed`
    /// gets the error of the request, of the function, or of a reply that cannot be read.
    template <class Request, class Reply>
    static void Execute(CloudFunction<Request, Reply> function,
                        const std::type_identity_t<Request>& request, OnReply<Reply> onReply,
                        OnFailed onFailed)
    {
        const auto read = [onReply, onFailed](const services::FunctionReply& reply) {
            const auto outcome = FunctionUtils::GetResult<Reply>(reply);
            outcome.error ? onFailed(*outcome.error) : onReply(outcome.value);
        };
        services::Backend().ExecuteFunction(function.name, JsonPlugin::ToJson(request), read,
                                            AsClientHandler(onFailed));
    }

    /// The same, for a call of the client library that is not a cloud function.
    template <class Request, class Reply>
    static void Call(services::Endpoint<Request, Reply> endpoint,
                     const std::type_identity_t<Request>& request, OnReply<Reply> onReply,
                     OnFailed onFailed)
    {
        services::Backend().Call(endpoint, request, std::move(onReply), AsClientHandler(onFailed));
    }

private:
    static services::BackendClient::OnFailed AsClientHandler(const OnFailed& onFailed);
    static FabExecuter* Find(const std::type_info& type);
    static FabExecuter& Register(std::unique_ptr<FabExecuter> adapter);
};

}  // namespace vorn
