/*
 * Carries a call from request to callback. Send creates a shared PendingCall, which the transport
 * fills with an outcome and the Await routine watches; Finish then turns the outcome into one of
 * the two callbacks. Failures found before sending take the same path, so callers see no
 * difference in timing.
 */
#include "services/backend/backend_client.h"

#include <utility>

#include <fmt/format.h>

#include "engine/time/time.h"

namespace services {
namespace {

constexpr int kStatusOk = 200;

BackendError ErrorOf(const BackendResponse& response)
{
    const auto error = base::FromJson<BackendError>(response.body);
    // A body that is no error record, or has no message, falls back to the status, as in "The
    // server answered with status 502".
    if (error && !error->Message.empty()) return *error;
    return {BackendCode::kUnknown,
            fmt::format("The server answered with status {}", response.status)};
}

}  // namespace

void BackendClient::ExecuteFunction(std::string_view name, std::string parameter,
                                    OnReply<FunctionReply> onReply, OnFailed onFailed)
{
    Send({.path = fmt::format("{}{}", endpoints::kFunctionPrefix, name),
          .body = std::move(parameter)},
         Access::SignedIn,
         {std::string(name), Reader<FunctionReply>(std::move(onReply)), std::move(onFailed)});
}

bool BackendClient::Accept(const SignInReply& reply)
{
    // An empty token makes the whole reply count as unreadable, and the session held before stays.
    if (reply.Session.Token.empty()) return false;
    session = reply.Session;
    return true;
}

void BackendClient::Send(BackendRequest request, Access access, PendingCall call)
{
    const auto pending = std::make_shared<PendingCall>(std::move(call));
    ++unanswered;
    engine::StartRoutine(this, Await(pending));

    if (access == Access::SignedIn && !session) {
        pending->outcome = BackendError{BackendCode::kNotSignedIn, "You are not signed in"};
    } else if (!transport) {
        pending->outcome = BackendError{BackendCode::kUnreachable, kUnreachableMessage};
    } else {
        // Copied now, so a later change of session does not touch this request.
        if (access == Access::SignedIn) request.token = session->Token;
        // Captures only the shared call and not the client, so an outcome may come during Post or
        // after the routine has gone.
        transport->Post(std::move(request), [pending](TransportOutcome outcome) {
            pending->outcome = std::move(outcome);
        });
        OnCall(pending->function);
    }
}

engine::Routine BackendClient::Await(std::shared_ptr<const PendingCall> call)
{
    const std::int64_t sentInFrame = engine::time::FrameCount();
    // An outcome that arrives in frame 10 for a call sent in frame 10 is delivered in frame 11 at
    // the earliest.
    co_await engine::Until(
        [&] { return call->outcome && engine::time::FrameCount() > sentInFrame; });
    // Counted down first, so the callback of the last open request already finds IsBusy false.
    --unanswered;
    Finish(*call);
}

void BackendClient::Finish(const PendingCall& call)
{
    if (const auto* error = std::get_if<BackendError>(&*call.outcome)) return call.onFailed(*error);

    const auto& response = std::get<BackendResponse>(*call.outcome);
    // Only 200 is a success; even a 204 ends in `onFailed`.
    if (response.status != kStatusOk) return call.onFailed(ErrorOf(response));

    // Reading a sign-in reply also stores its session, so the client is signed in before OnCall
    // and the callback run.
    const auto deliver = call.read(response.body);
    if (!deliver) return call.onFailed({BackendCode::kUnreadableReply, kUnreadableReplyMessage});
    OnCall(call.function);
    deliver();
}

}  // namespace services
