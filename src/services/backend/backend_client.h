#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/callback.h"
#include "base/event.h"
#include "base/json.h"
#include "engine/time/routine.h"
#include "services/backend/transport.h"
#include "services/backend/wire/protocol.h"

namespace services {

/// The game's side of the backend. Every request ends in exactly one of its two callbacks, on a
/// later frame, also when it fails at once or times out. A callback whose owner is gone is dropped.
class BackendClient : private base::Owner {
public:
    template <class Reply>
    using OnReply = std::type_identity_t<base::Callback<const Reply&>>;
    using OnFailed = base::Callback<const BackendError&>;

    /// Raised when a request is sent, and again just before the callback of a successful one. It
    /// gives the cloud function's name, or the empty text for any other call.
    base::Event<std::string_view> OnCall;

    /// Until there is a transport, every request fails as unreachable. Call it before the first.
    void Connect(std::unique_ptr<Transport> newTransport) { transport = std::move(newTransport); }

    /// Makes one of the calls in `endpoints`. A reply that opens a session signs the client in.
    template <class Request, class Reply>
    void Call(Endpoint<Request, Reply> endpoint, const std::type_identity_t<Request>& request,
              OnReply<Reply> onReply, OnFailed onFailed)
    {
        Send({.path = std::string(endpoint.path), .body = base::ToJson(request, kWireStyle)},
             endpoint.access, {"", Reader<Reply>(std::move(onReply)), std::move(onFailed)});
    }

    /// Runs a cloud function for the signed-in player, with a parameter given as JSON text.
    void ExecuteFunction(std::string_view name, std::string parameter,
                         OnReply<FunctionReply> onReply, OnFailed onFailed);

    bool IsSignedIn() const { return session.has_value(); }
    const std::optional<Session>& CurrentSession() const { return session; }
    /// Goes back to a session held earlier, or to none. Requests under way keep theirs.
    void RestoreSession(std::optional<Session> earlier) { session = std::move(earlier); }
    void ForgetSession() { session.reset(); }

    /// Whether any request has yet to reach its callback.
    bool IsBusy() const { return unanswered > 0; }

private:
    /// Reads a reply's body. It gives what delivers the reply, or nothing for an unreadable one.
    using ReplyReader = std::function<std::function<void()>(std::string_view body)>;

    struct PendingCall {
        std::string function;
        ReplyReader read;
        OnFailed onFailed;
        std::optional<TransportOutcome> outcome;
    };

    template <class Reply>
    ReplyReader Reader(OnReply<Reply> onReply)
    {
        return [this, onReply](std::string_view body) -> std::function<void()> {
            auto reply = base::FromJson<Reply>(body);
            if (!reply || !Accept(*reply)) return nullptr;
            return [onReply, value = std::move(*reply)] { onReply(value); };
        };
    }

    bool Accept(const SignInReply& reply);
    bool Accept(const auto&) { return true; }

    void Send(BackendRequest request, Access access, PendingCall call);
    engine::Routine Await(std::shared_ptr<const PendingCall> call);
    void Finish(const PendingCall& call);

    std::unique_ptr<Transport> transport;
    std::optional<Session> session;
    int unanswered = 0;
};

}  // namespace services
