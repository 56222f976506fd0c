#include "server/rooms/lobby.h"

#include "base/random.h"
#include "base/text.h"
#include "server/security/secrets.h"

namespace server {
namespace {

using wire::EntryKind;
using wire::Problem;

/// The room property that names the game mode, such as a quick race's.
constexpr std::string_view kGameModeKey = "gm";
/// The names that the lobby gives have so many hexadecimal digits: too many to hit a name that a
/// guest has in mind.
constexpr std::size_t kNameDigits = 12;

void CheckNewRoom(const wire::Entry& entry)
{
    const wire::RoomOptions& options = entry.Options;
    std::size_t bytes = BytesOf(options.Properties);
    for (const std::string& key : options.LobbyKeys) {
        bytes += key.size() + 1;
    }
    Allow(base::CharacterCount(entry.Name) <= wire::kMaxNameLength, "The room's name is too long");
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

void Lobby::Enter(Guest& guest, const wire::Entry& entry)
{
    // A player who searches anew may meet again whom the last search left: the game's lobby
    // moves to a room of its own when it leaves a rival, and searches at random only at first.
    if (entry.Kind == EntryKind::JoinRandomOrCreate) guest.passedOver.clear();
    Room& room = Choose(guest, entry);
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

Room& Lobby::Choose(const Guest& guest, const wire::Entry& entry)
{
    const auto named = rooms.find(entry.Name);
    if (entry.Kind == EntryKind::Join) {
        Allow(named != rooms.end(), "There is no room with this id", Problem::NotFound);
        return named->second.room;
    }

    CheckNewRoom(entry);
    if (entry.Kind == EntryKind::Create && !entry.Name.empty()) {
        Allow(named == rooms.end(), "A room with this id already exists", Problem::NameTaken);
        return Create(entry.Name, entry.Options);
    }
    if (entry.Kind == EntryKind::JoinRandomOrCreate) {
        const Kind kind{entry.Options.Size, GameModeOf(entry.Options)};
        if (Room* drawn = DrawVacant(guest, kind)) return *drawn;
    }
    Allow(entry.Kind == EntryKind::Create || entry.Kind == EntryKind::JoinRandomOrCreate,
          "There is no such way to enter");
    return Create(FreeName(), entry.Options);
}

Room& Lobby::Create(const std::string& name, const wire::RoomOptions& options)
{
    Kind kind{options.Size, GameModeOf(options)};
    return rooms.emplace(name, Listed{Room(name, options), std::move(kind)}).first->second.room;
}

Room* Lobby::DrawVacant(const Guest& guest, const Kind& kind) const
{
    const auto found = vacant.find(kind);
    if (found == vacant.end()) return nullptr;
    const std::vector<Room*>& rooms = found->second;
    // From a random place on: few of those who wait have passed the guest over, so the search
    // is short.
    const std::size_t start = base::RandomInt(0, static_cast<int>(rooms.size()));
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        Room* room = rooms[(start + i) % rooms.size()];
        if (!room->HoldsOneWhoPassedOver(guest)) return room;
    }
    return nullptr;
}

std::string Lobby::FreeName() const
{
    // From the cryptographic source: the game's own tells its next draws to one who has seen
    // enough of them.
    std::string name;
    do {
        name = "Room#" + RandomHexDigits(kNameDigits);
    } while (rooms.contains(name));
    return name;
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
