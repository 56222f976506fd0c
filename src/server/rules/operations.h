#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "server/rules/common/read_budgets.h"
#include "server/rules/exchange.h"
#include "server/rules/refusal.h"
#include "services/backend/wire/protocol.h"
#include "vorn/core/records/common/cloud_function.h"

namespace vorn::AzureFunctions {
}

namespace server {

namespace functions = vorn::AzureFunctions;
namespace endpoints = services::endpoints;

/// Kinds of work that get threads of their own, so that the slow never hold up the quick.
enum class Lane { Reading, Writing, Slow };

/// One thing that a client can ask for.
struct Operation {
    Lane lane = Lane::Reading;
    bool needsSession = true;
    std::size_t maxBodyBytes = 128 << 10;
    /// Takes the request's JSON and gives the reply's.
    std::function<std::string(const Exchange&, std::string_view body)> run;
};

/// Every operation, by its address. Each feature adds its own in the function that features.h
/// declares for it, one line for each:
///
///     operations.Reads(functions::GetFriendsListMethod, GetFriendsList, Subject::Anyone);
///
/// A handler runs inside one transaction, after the session and the subject have been checked.
class Operations {
public:
    static const Operations& All();

    const Operation* Find(std::string_view path) const;

    /// `name` is a vorn::CloudFunction or a services::Endpoint.
    template <class Name>
    using Handler = typename Name::Reply (*)(const Call&, const typename Name::Request&);

    template <class Name>
    Operation& Reads(Name name, Handler<Name> handler, Subject subject = Subject::Self)
    {
        return Add(name, Effect::Reads, handler, subject);
    }

    template <class Name>
    Operation& Writes(Name name, Handler<Name> handler, Subject subject = Subject::Self)
    {
        return Add(name, Effect::Writes, handler, subject);
    }

    /// For a write that needs a figure that it must not read in its own transaction, such as a sum
    /// over rows that other players' writes change: `read` finds it, for the caller, in a read
    /// just before, and the handler is given it.
    template <class Name, class Seen>
    Operation& WritesAfterReading(Name name, Seen (*read)(const Call&),
                                  typename Name::Reply (*handler)(const Call&,
                                                                  const typename Name::Request&,
                                                                  const Seen&))
    {
        const auto run = [=](const Exchange& exchange, std::string_view body) {
            const auto request = Parse<typename Name::Request>(body);
            const std::string_view profileID = ProfileIDOf(request);
            Seen seen{};
            exchange.TransactAsCaller(
                Effect::Reads, [&](const Call& call) { seen = read(call); }, Subject::Self,
                profileID);
            typename Name::Reply reply{};
            exchange.TransactAsCaller(
                Effect::Writes, [&](const Call& call) { reply = handler(call, request, seen); },
                Subject::Self, profileID);
            return base::ToJson(reply, services::kWireStyle);
        };
        return byPath[PathOf(name)] = {.lane = Lane::Writing, .run = run};
    }

    /// For a read whose reply can be as large as what players store: its bytes are charged to the
    /// caller's account and network address, which may read only within their limits.
    template <class Name>
    Operation& ReadsStoredData(Name name, Handler<Name> handler, Subject subject = Subject::Self)
    {
        return Add(name, Effect::Reads, handler, subject, true);
    }

    /// For a call that hashes a password or asks another service, outside its own transactions.
    template <class Request, class Reply>
    Operation& Takes(services::Endpoint<Request, Reply> endpoint,
                     Reply (*handler)(const Exchange&, const Request&))
    {
        const auto run = [handler](const Exchange& exchange, std::string_view body) {
            return base::ToJson(handler(exchange, Parse<Request>(body)), services::kWireStyle);
        };
        return byPath[PathOf(endpoint)] = {
                   .lane = Lane::Slow,
                   .needsSession = endpoint.access == services::Access::SignedIn,
                   .run = run};
    }

private:
    template <class Request, class Reply>
    static std::string PathOf(vorn::CloudFunction<Request, Reply> function)
    {
        return std::string(endpoints::kFunctionPrefix).append(function.name);
    }

    template <class Request, class Reply>
    static std::string PathOf(services::Endpoint<Request, Reply> endpoint)
    {
        return std::string(endpoint.path);
    }

    /// Throws MalformedRequest unless the body is a JSON object that `read` accepts.
    static void ReadBody(std::string_view body, const std::function<void(base::JsonReader)>& read);

    template <class Request>
    static std::string_view ProfileIDOf(const Request& request)
    {
        if constexpr (requires { request.ProfileID; }) return request.ProfileID;
        return {};
    }

    template <class Request>
    static Request Parse(std::string_view body)
    {
        Request request{};
        ReadBody(body, [&request](base::JsonReader root) { base::ReadValue(root, request); });
        return request;
    }

    template <class Name>
    Operation& Add(Name name, Effect effect, Handler<Name> handler, Subject subject,
                   bool isMetered = false)
    {
        const auto run = [=](const Exchange& exchange, std::string_view body) {
            std::optional<ReadCharge> charge;
            if (isMetered) charge.emplace(exchange).Hold({});
            const auto request = Parse<typename Name::Request>(body);
            typename Name::Reply reply{};
            exchange.TransactAsCaller(
                effect,
                [&](const Call& call) {
                    if (charge) charge->Hold(CallerOf(call));
                    reply = handler(call, request);
                },
                subject, ProfileIDOf(request));
            std::string json = base::ToJson(reply, services::kWireStyle);
            if (charge) charge->Settle(std::ssize(json));
            return json;
        };
        return byPath[PathOf(name)] = {
                   .lane = effect == Effect::Writes ? Lane::Writing : Lane::Reading, .run = run};
    }

    std::map<std::string, Operation, std::less<>> byPath;
};

}  // namespace server
