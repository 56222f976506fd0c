#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/rooms/room.h"

namespace server {

/// The rooms of one application and version. A room lasts as long as someone is in it.
class Lobby {
public:
    bool IsEmpty() const { return rooms.empty(); }

    /// For a guest who is in no room. A random join that creates a room names it as asked unless
    /// another room holds that name or `mayTakeName` is false; then it derives a free name, which
    /// tells its guest that the name is in use. Returns whether another room held it.
    bool Enter(Guest& guest, const wire::Entry& entry, bool mayTakeName = true);
    // These two are for a guest who is in one.
    void Leave(Guest& guest);
    void Change(const Guest& guest, const wire::RoomChange& change);

private:
    /// What a random join looks for: the size and game mode of the room it would create.
    using Kind = std::pair<int, std::optional<std::string>>;

    struct Listed {
        Room room;
        Kind kind;
        std::optional<std::size_t> vacantAt;  ///< Its place among the vacant rooms of its kind.
    };

    /// The room to enter, and whether another room held the name asked for.
    std::pair<Room*, bool> Choose(const wire::Entry& entry, bool mayTakeName);
    Room& Create(const std::string& name, const wire::RoomOptions& options);
    void Relist(Room& room);

    std::map<std::string, Listed> rooms;
    /// Those that take strangers, in no order: a random join draws one, so that no room that sits
    /// waiting is every searcher's first.
    std::map<Kind, std::vector<Room*>> vacant;
    std::int64_t derived = 0;  ///< Names made anew so far, which numbers the next.
};

/// What properties weigh against their limit.
std::size_t BytesOf(const wire::Properties& properties);

}  // namespace server
