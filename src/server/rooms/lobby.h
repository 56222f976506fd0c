#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "server/rooms/room.h"

namespace server {

/// The rooms of one application and version. A room lasts as long as someone is in it.
class Lobby {
public:
    bool IsEmpty() const { return rooms.empty(); }

    /// For a guest who is in no room.
    void Enter(Guest& guest, const wire::Entry& entry);
    // These two are for a guest who is in one.
    void Leave(Guest& guest);
    void Change(const Guest& guest, const wire::RoomChange& change);

private:
    struct Listed {
        Room room;
        std::int64_t age;  ///< Lower for an older room.
    };

    Room& Choose(const wire::Entry& entry);
    Room& Create(const std::string& name, const wire::RoomOptions& options);
    void Relist(Room& room);

    std::map<std::string, Listed> rooms;
    std::map<std::int64_t, Room*> vacant;  ///< Those that take strangers, by age.
    std::int64_t created = 0;
};

/// What properties weigh against their limit.
std::size_t BytesOf(const wire::Properties& properties);

}  // namespace server
