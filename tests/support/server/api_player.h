#pragma once

#include <stdexcept>
#include <string>

#include "services/backend/wire/protocol.h"
#include "support/server/http_client.h"
#include "vorn/core/records/common/cloud_function.h"
#include "vorn/core/records/common/function_utils.h"

namespace support {

/// Someone who calls the server directly, and waits for each reply. A call is named by a
/// vorn::CloudFunction or a services::Endpoint.
class ApiPlayer {
public:
    template <class Name>
    using Outcome = vorn::FunctionUtils::Outcome<typename Name::Reply>;

    /// Not signed in.
    explicit ApiPlayer(const std::string& serverURL) : http(serverURL) {}
    /// Signed in by custom id, with a new account if need be.
    ApiPlayer(const std::string& serverURL, const std::string& customID);

    void Adopt(const services::SignInReply& reply);

    template <class Name>
    Outcome<Name> Try(Name name, const typename Name::Request& request = {})
    {
        Outcome<Name> outcome;
        outcome.error = Ask(PathOf(name), base::ToJson(request, services::kWireStyle),
                            [&](base::JsonReader root) { base::ReadValue(root, outcome.value); });
        return outcome;
    }

    /// Throws if the call fails.
    template <class Name>
    typename Name::Reply Do(Name name, const typename Name::Request& request = {})
    {
        Outcome<Name> outcome = Try(name, request);
        if (outcome.error) throw std::runtime_error(PathOf(name) + ": " + outcome.error->Message);
        return std::move(outcome.value);
    }

    /// Why the call is refused; throws if it is not.
    template <class Name>
    vorn::VornError Refusal(Name name, const typename Name::Request& request = {})
    {
        const auto error = Ask(PathOf(name), base::ToJson(request, services::kWireStyle));
        if (!error) throw std::runtime_error(PathOf(name) + " was not refused");
        return *error;
    }

    template <class Name>
    vorn::ErrorCode Refused(Name name, const typename Name::Request& request = {})
    {
        return Refusal(name, request).VornCode;
    }

    /// Posts any text, and returns the error unless `read` was given the reply.
    std::optional<vorn::VornError> Ask(
        std::string_view path, std::string_view body,
        const std::function<void(base::JsonReader)>& read = [](base::JsonReader) {});

    static std::string PathOf(std::string_view function)
    {
        return std::string(services::endpoints::kFunctionPrefix).append(function);
    }

    template <class Request, class Reply>
    static std::string PathOf(vorn::CloudFunction<Request, Reply> function)
    {
        return PathOf(function.name);
    }

    template <class Request, class Reply>
    static std::string PathOf(services::Endpoint<Request, Reply> endpoint)
    {
        return std::string(endpoint.path);
    }

    HttpClient http;
    std::string id;
    std::string token;
};

}  // namespace support
