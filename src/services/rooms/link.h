#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services::rooms {

/// One connection to the room service. Destroying it hangs up, after what was sent before.
class Link {
public:
    struct Arrivals {
        std::vector<std::string> messages;
        /// Why the connection has ended, or never came about. No message follows it.
        std::optional<std::string> failure;
    };

    virtual ~Link() = default;

    /// Texts leave in order and without delay; those sent while it connects wait for that.
    virtual void Send(std::string text) = 0;
    /// What has come in since the last call.
    virtual Arrivals Take() = 0;
};

struct LinkSettings {
    std::string serverURL;  ///< As for the backend: http://host:port or https://host.
    /// The longest that the server may be silent. It is pinged several times within that.
    std::chrono::milliseconds silence{15'000};
    /// A game that takes nothing for so long has stopped, and must not keep others waiting.
    std::chrono::milliseconds neglect{90'000};
};

/// A WebSocket on a thread of its own, so that it stays alive while a scene load stalls the game.
std::unique_ptr<Link> OpenWebSocketLink(const LinkSettings& settings);

}  // namespace services::rooms
