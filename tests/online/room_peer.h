#pragma once

#include "base/json.h"
#include "services/rooms/room_client.h"

namespace online {

namespace rooms = services::rooms;

/// Another client of the game's room service, which says whatever the test likes.
class RoomPeer {
public:
    explicit RoomPeer(const rooms::Properties& properties = {}, std::string nickname = "Peer")
    {
        const rooms::ClientSettings& settings = services::Rooms().settings;
        link = settings.openLink();
        Send({.Hello = rooms::Hello{settings.applicationID, settings.version, "peer",
                                    std::move(nickname)}});
        Send({.ChangePlayer = rooms::PlayerChange{.Properties = properties}});
    }

    void Send(const rooms::Request& request) { link->Send(base::ToJson(request, rooms::kStyle)); }

    void Enter(rooms::EntryKind kind, std::string name = "Party#1", rooms::RoomOptions options = {})
    {
        Send({.Enter = rooms::Entry{kind, std::move(name), std::move(options)}});
    }

    /// The notices of one kind that have come since the last call; the others are dropped.
    template <class T>
    std::vector<T> Take(std::optional<T> rooms::Notice::*kind)
    {
        std::vector<T> found;
        for (const std::string& text : link->Take().messages) {
            const rooms::Notice notice = *base::FromJson<rooms::Notice>(text);
            if (notice.*kind) found.push_back(*(notice.*kind));
        }
        return found;
    }

private:
    std::unique_ptr<rooms::Link> link;
};

}  // namespace online
