#include "server/rooms/lobby.h"

#include <fmt/format.h>

#include "base/text.h"

namespace server {
namespace {

using wire::EntryKind;
using wire::Problem;

void CheckNewRoom(const wire::Entry& entry)
{
    const wire::RoomOptions& options = entry.Options;
    std::size_t bytes = BytesOf(options.Properties);
    for (const std::string& key : options.LobbyKeys) {
        bytes += key.size() + 1;
    }
    Allow(!entry.Name.empty() && base::CharacterCount(entry.Name) <= wire::kMaxNameLength,
          "The room's name is empty or too long");
    Allow(options.Size >= 1 && options.Size <= wire::kMaxPlayers, "A room cannot be of that size");
    Allow(bytes <= wire::kMaxRoomPropertyBytes, "The room's properties are too large");
}

}  // namespace

std::size_t BytesOf(const wire::Properties& properties)
{
    constexpr std::size_t kEntryBytes = 16;
    std::size_t bytes = 0;
    for (const auto& [key, text] : properties.Texts) {
        bytes += kEntryBytes + key.size() + text.size();
    }
    for (const auto& [key, number] : properties.Numbers) {
        bytes += kEntryBytes + key.size();
    }
    return bytes;
}

void Lobby::Enter(Guest& guest, const wire::Entry& entry)
{
    Room& room = Choose(entry);
    room.Admit(guest);
    Relist(room);
}

void Lobby::Leave(Guest& guest)
{
    Room& room = *guest.room;
    room.Release(guest);
    Relist(room);
}

void Lobby::Change(const Guest& guest, const wire::RoomChange& change)
{
    guest.room->Relay(guest, change);
    Relist(*guest.room);
}

Room& Lobby::Choose(const wire::Entry& entry)
{
    const auto named = rooms.find(entry.Name);
    if (entry.Kind == EntryKind::Join) {
        Allow(named != rooms.end(), "There is no room with this id", Problem::NotFound);
        return named->second.room;
    }

    CheckNewRoom(entry);
    if (entry.Kind == EntryKind::Create) {
        Allow(named == rooms.end(), "A room with this id already exists", Problem::NameTaken);
        return Create(entry.Name, entry.Options);
    }

    Allow(entry.Kind == EntryKind::JoinRandomOrCreate, "There is no such way to enter");
    if (!vacant.empty()) return *vacant.begin()->second;
    std::string name = entry.Name;
    while (rooms.contains(name)) {
        name = fmt::format("{}-{}", entry.Name, ++created);
    }
    return Create(name, entry.Options);
}

Room& Lobby::Create(const std::string& name, const wire::RoomOptions& options)
{
    return rooms.emplace(name, Listed{Room(name, options), ++created}).first->second.room;
}

void Lobby::Relist(Room& room)
{
    const auto listed = rooms.find(room.Name());
    vacant.erase(listed->second.age);
    if (room.IsEmpty()) {
        rooms.erase(listed);
    } else if (room.TakesStrangers()) {
        vacant[listed->second.age] = &room;
    }
}

}  // namespace server
