#include "server/rooms/lobby.h"

#include <fmt/format.h>

#include "base/random.h"
#include "base/text.h"

namespace server {
namespace {

using wire::EntryKind;
using wire::Problem;

/// The room property that names the game mode, such as a quick race's.
constexpr std::string_view kGameModeKey = "gm";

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

std::optional<std::string> GameModeOf(const wire::RoomOptions& options)
{
    const auto found = options.Properties.Texts.find(std::string(kGameModeKey));
    if (found == options.Properties.Texts.end()) return std::nullopt;
    return found->second;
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

bool Lobby::Enter(Guest& guest, const wire::Entry& entry, bool mayTakeName)
{
    const auto [room, nameWasTaken] = Choose(entry, mayTakeName);
    room->Admit(guest);
    Relist(*room);
    return nameWasTaken;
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

std::pair<Room*, bool> Lobby::Choose(const wire::Entry& entry, bool mayTakeName)
{
    const auto named = rooms.find(entry.Name);
    if (entry.Kind == EntryKind::Join) {
        Allow(named != rooms.end(), "There is no room with this id", Problem::NotFound);
        return {&named->second.room, false};
    }

    CheckNewRoom(entry);
    if (entry.Kind == EntryKind::Create) {
        Allow(named == rooms.end(), "A room with this id already exists", Problem::NameTaken);
        return {&Create(entry.Name, entry.Options), false};
    }

    Allow(entry.Kind == EntryKind::JoinRandomOrCreate, "There is no such way to enter");
    const Kind kind{entry.Options.Size, GameModeOf(entry.Options)};
    if (const auto found = vacant.find(kind); found != vacant.end())
        return {base::RandomElement(found->second), false};
    const bool nameWasTaken = named != rooms.end();
    std::string name = entry.Name;
    while (!mayTakeName || rooms.contains(name)) {
        name = fmt::format("{}-{}", entry.Name, ++derived);
        mayTakeName = true;
    }
    return {&Create(name, entry.Options), nameWasTaken};
}

Room& Lobby::Create(const std::string& name, const wire::RoomOptions& options)
{
    Kind kind{options.Size, GameModeOf(options)};
    return rooms.emplace(name, Listed{Room(name, options), std::move(kind)}).first->second.room;
}

void Lobby::Relist(Room& room)
{
    const auto listed = rooms.find(room.Name());
    Listed& entry = listed->second;
    const bool isVacant = !room.IsEmpty() && room.TakesStrangers();
    if (isVacant && !entry.vacantAt) {
        std::vector<Room*>& ofKind = vacant[entry.kind];
        entry.vacantAt = ofKind.size();
        ofKind.push_back(&room);
    } else if (!isVacant && entry.vacantAt) {
        // The last of the kind takes its place.
        const auto ofKind = vacant.find(entry.kind);
        Room* last = ofKind->second.back();
        ofKind->second[*entry.vacantAt] = last;
        rooms.at(last->Name()).vacantAt = entry.vacantAt;
        ofKind->second.pop_back();
        if (ofKind->second.empty()) vacant.erase(ofKind);
        entry.vacantAt.reset();
    }
    if (room.IsEmpty()) rooms.erase(listed);
}

}  // namespace server
