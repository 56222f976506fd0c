#pragma once

#include <deque>
#include <vector>

#include "services/backend/backend_access.h"
#include "services/backend/backend_client.h"

namespace support {

/// Stands in for the server where a test needs replies that the real one would never give. It
/// answers at once, with the queued outcomes in turn.
class ScriptedBackend : public services::Transport {
public:
    /// Connects the current game to a new one, signed in with the token "token".
    static ScriptedBackend& Install()
    {
        auto transport = std::make_unique<ScriptedBackend>();
        ScriptedBackend& installed = *transport;
        services::Backend().Connect(std::move(transport));
        services::Backend().RestoreSession(services::Session{.Token = "token"});
        return installed;
    }

    template <class Reply>
    void WillReply(const Reply& reply)
    {
        outcomes.push_back(
            services::BackendResponse{.body = base::ToJson(reply, services::kWireStyle)});
    }

    void Post(services::BackendRequest request,
              std::function<void(services::TransportOutcome)> done) override
    {
        requests.push_back(std::move(request));
        done(outcomes.at(0));
        outcomes.pop_front();
    }

    std::deque<services::TransportOutcome> outcomes;
    std::vector<services::BackendRequest> requests;
};

}  // namespace support
