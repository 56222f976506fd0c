#pragma once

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

    /// For a guest who is in no room. The rooms that a random join creates, and those created
    /// without a name, are given one at random, which tells nothing of the names held.
    void Enter(Guest& guest, const wire::Entry& entry);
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

    Room& Choose(const Guest& guest, const wire::Entry& entry);
    /// A vacant room of the kind at random, among those where the guest meets nobody whom it
    /// passed over; null if there is none.
    Room* DrawVacant(const Guest& guest, const Kind& kind) const;
    Room& Create(const std::string& name, const wire::RoomOptions& options);
    std::string FreeName() const;
    void Relist(Room& room);

    std::map<std::string, Listed> rooms;
    /// Those that take strangers, in no order: a random join draws one, so that no room that sits
    /// waiting is every searcher's first.
    std::map<Kind, std::vector<Room*>> vacant;
};

/// What properties weigh against their limit.
std::size_t BytesOf(const wire::Properties& properties);

}  // namespace server
