#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "services/backend/transport.h"

namespace support {

/// The real connection to a real server, which a test can watch, break and delay. A call is named
/// by the end of its path: a cloud function's name, or "ticket", "purchase" and the like.
class BackendLink : public services::Transport {
public:
    /// Connects the current game through a new one.
    static BackendLink& Install(const std::string& serverURL);

    void Post(services::BackendRequest request,
              std::function<void(services::TransportOutcome)> done) override;

    /// The next such call fails without reaching the server.
    void FailNext(std::string call) { toFail.insert(std::move(call)); }
    /// The next such call reaches the server, but its reply waits for ReleaseReplies.
    void HoldNext(std::string call) { toHold.insert(std::move(call)); }
    void ReleaseReplies();

    /// The bodies of all such calls so far.
    std::vector<std::string> Sent(std::string_view call) const;
    /// Grows with every request and reply.
    int Activity() const { return activity; }
    bool AwaitsServer() const { return unanswered > 0; }

private:
    std::unique_ptr<services::Transport> http;
    std::vector<std::pair<std::string, std::string>> sent;
    std::set<std::string> toFail;
    std::set<std::string> toHold;
    std::vector<std::function<void()>> heldReplies;
    int activity = 0;
    int unanswered = 0;
};

}  // namespace support
