/*
 * Passes backend calls on to the HTTP transport, recording each and failing it or holding its
 * reply if its name was marked. The counts it keeps tell a test when all is quiet.
 */
#include "support/backend_link.h"

#include "services/backend/backend_access.h"
#include "services/backend/backend_client.h"

namespace support {

BackendLink& BackendLink::Install(const std::string& serverURL)
{
    auto link = std::make_unique<BackendLink>();
    BackendLink& installed = *link;
    link->http = services::MakeHttpTransport({serverURL});
    services::Backend().Connect(std::move(link));
    return installed;
}

void BackendLink::Post(services::BackendRequest request,
                       std::function<void(services::TransportOutcome)> done)
{
    // "/a/ticket" gives "ticket"; without a slash, rfind + 1 wraps to 0 and the whole path is the
    // name.
    const std::string call = request.path.substr(request.path.rfind('/') + 1);
    sent.emplace_back(call, request.body);
    ++activity;
    // Erasing both tests and uses up the mark. The callback runs before Post returns.
    if (toFail.erase(call)) {
        return done(services::BackendError{services::BackendCode::kUnreachable,
                                           services::kUnreachableMessage});
    }

    // Decided on sending, so a later HoldNext does not catch this call.
    const bool isHeld = toHold.erase(call);
    ++unanswered;
    http->Post(std::move(request), [this, isHeld, done](services::TransportOutcome outcome) {
        --unanswered;
        ++activity;
        if (!isHeld) return done(std::move(outcome));
        heldReplies.push_back([done, outcome] { done(outcome); });
    });
}

void BackendLink::ReleaseReplies()
{
    // The list is emptied first, since a callback may lead to new held replies.
    for (const auto& deliver : std::exchange(heldReplies, {})) {
        deliver();
    }
}

std::vector<std::string> BackendLink::Sent(std::string_view call) const
{
    std::vector<std::string> bodies;
    for (const auto& [name, body] : sent) {
        if (name == call) bodies.push_back(body);
    }
    return bodies;
}

}  // namespace support
