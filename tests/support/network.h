#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/backend/transport.h"

namespace support {

/// Sits between the game and its backend, where it can lose requests and delay replies. A request
/// is picked by any part of its path, such as a function's name; the empty text picks them all.
/// The room service's messages go by the path "rooms", and only a hold that names them keeps them.
class Network {
public:
    /// Routes a transport through this object, which must outlive the result.
    std::unique_ptr<services::Transport> Wrap(std::unique_ptr<services::Transport> inner);

    /// Waits in real time until the server has answered everything that was sent to it.
    void Settle() const;

    /// From now on these never reach the server.
    void Fail(std::string_view pathPart = {}) { failing = pathPart; }
    /// The next such request never reaches the server, and this body is its reply: for answers
    /// that the game's own server does not give, such as a title without a feature's records.
    void Answer(std::string_view pathPart, std::string body)
    {
        answers.push_back({std::string(pathPart), std::move(body)});
    }
    /// From now on the server acts on these too, but its replies are kept from the game.
    void Hold(std::string_view pathPart = {}) { holding.emplace_back(pathPart); }
    /// Ends both faults and lets the held replies through.
    void Restore();
    /// Lets through the held replies to these requests, in the order they came, and holds on.
    /// Releasing one function's replies before another's plays replies that overtake each other.
    /// A part that picks "rooms" lets through what the room service has sent meanwhile.
    void Release(std::string_view pathPart);
    /// Lets through the held reply of this place among HeldPaths, and holds on.
    void ReleaseOne(std::size_t place);
    /// The requests whose replies are held, in the order the replies came.
    std::vector<std::string> HeldPaths() const;
    /// Whether what the room service sends is kept from the game now. After a release that names
    /// them, the messages that were kept go through once.
    bool KeepsRoomMessages();

    /// How many such requests the game has made, the lost ones too.
    int Sent(std::string_view pathPart = {}) const;
    /// The paths of the requests the game has made, in order.
    const std::vector<std::string>& SentPaths() const { return sentPaths; }

private:
    class Link;

    std::optional<std::string> failing;
    std::vector<std::string> holding;
    struct GivenAnswer {
        std::string pathPart;
        std::string body;
    };

    /// Takes the body given for this request, if any.
    std::optional<std::string> TakeAnswer(std::string_view path);

    std::vector<GivenAnswer> answers;
    bool roomMessagesReleased = false;
    struct HeldReply {
        std::string path;
        std::function<void()> deliver;
    };

    std::vector<HeldReply> heldReplies;
    std::vector<std::string> sentPaths;
    int underWay = 0;
};

}  // namespace support
