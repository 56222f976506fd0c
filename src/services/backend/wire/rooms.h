#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/json_writer.h"
#include "base/ordered_map.h"
#include "base/record.h"

/// The room service's protocol, shared by the client and the server. It is a WebSocket at kPath on
/// the backend's port and needs no sign-in. Each text message is the JSON of one Request or Notice
/// with exactly one member set. Everything is reliable and in order, and nothing that a player
/// sends comes back to that player.
namespace services::rooms {

inline constexpr std::string_view kPath = "/v1/rooms";
inline constexpr base::JsonStyle kStyle{.enumsByName = true, .omitAbsent = true};

inline constexpr int kMaxPlayers = 8;
inline constexpr int kMaxNameLength = 64;  ///< Of rooms, nicknames and the texts of Hello.
/// The keys and values of all of a player's properties: a car of 64 KB and a little more.
inline constexpr std::size_t kMaxPlayerPropertyBytes = 66 << 10;
inline constexpr std::size_t kMaxRoomPropertyBytes = 2 << 10;
inline constexpr int kEventCodes = 3;  ///< From 0.
/// Followed by a class and a name, with a "/" between them.
inline constexpr std::string_view kSpawnablePrefix = "Cars/Model/";

struct Properties {
    base::OrderedMap<std::string, std::string> Texts;
    base::OrderedMap<std::string, int> Numbers;

    /// Changes what is given and keeps the rest.
    void Merge(const Properties& changes)
    {
        for (const auto& [key, text] : changes.Texts) {
            Texts[key] = text;
        }
        for (const auto& [key, number] : changes.Numbers) {
            Numbers[key] = number;
        }
    }

    RECORD_FIELDS(Texts, Numbers)
};

struct Player {
    int Number = 0;      ///< From 1, in order of arrival; never used twice in one room.
    std::string UserID;  ///< As the player gave it: it proves nothing.
    std::string Nickname;
    rooms::Properties Properties;

    RECORD_FIELDS(Number, UserID, Nickname, Properties)
};

struct RoomOptions {
    int Size = 2;
    bool IsVisible = true;  ///< To a random join; a join by name finds any room.
    bool IsOpen = true;
    bool KeepsCache = false;  ///< A leaver's object and buffered calls still reach late joiners.
    rooms::Properties Properties;
    std::vector<std::string> LobbyKeys;

    RECORD_FIELDS(Size, IsVisible, IsOpen, KeepsCache, Properties, LobbyKeys)
};

/// Opens the conversation. Only clients of one application and version meet.
struct Hello {
    std::string ApplicationID;
    std::string Version;
    std::string UserID;
    std::string Nickname;

    RECORD_FIELDS(ApplicationID, Version, UserID, Nickname)
};

/// Changes what is given and keeps the rest, inside a room or before joining one.
struct PlayerChange {
    std::optional<std::string> Nickname;
    rooms::Properties Properties;

    RECORD_FIELDS(Nickname, Properties)
};

/// JoinRandomOrCreate takes a visible, open room of the same size and game mode with a free seat,
/// or else creates one.
NAMED_ENUM(EntryKind, Create, Join, JoinRandomOrCreate);

struct Entry {
    EntryKind Kind = EntryKind::Join;
    /// The service names the rooms that random joins create, and those created with an empty
    /// name: the name comes back in Joined.
    std::string Name;
    RoomOptions Options;  ///< For a room that this creates.

    RECORD_FIELDS(Kind, Name, Options)
};

/// Changes what is given.
struct RoomChange {
    std::optional<bool> IsOpen;
    std::optional<bool> IsVisible;

    RECORD_FIELDS(IsOpen, IsVisible)
};

// The next four are relayed to the others in the room. The server fills in Sender.

struct Event {
    int Code = 0;
    std::optional<bool> Flag;
    int Sender = 0;

    RECORD_FIELDS(Code, Flag, Sender)
};

/// Only from the master. It empties the room's cache and lets each player spawn anew.
struct SceneLoad {
    int BuildIndex = 0;
    int Sender = 0;

    RECORD_FIELDS(BuildIndex, Sender)
};

/// A player has one object in a scene, and its id is the player's number.
struct Spawn {
    std::string Path;
    std::array<float, 3> Position{};
    std::array<float, 4> Rotation{0, 0, 0, 1};  ///< A quaternion: x, y, z, w.
    int Sender = 0;

    RECORD_FIELDS(Path, Position, Rotation, Sender)
};

NAMED_ENUM(CallName, IncrementPlayerSpawned, SetOpponentVehicleController, StartCinematic,
           StartCountDown, ShiftGear, StartNos);

/// Only from the object's owner, who runs a call "for all" locally as well.
struct RemoteCall {
    int ObjectID = 0;
    CallName Name = CallName::IncrementPlayerSpawned;
    bool IsBuffered = false;
    int Sender = 0;

    RECORD_FIELDS(ObjectID, Name, IsBuffered, Sender)
};

struct Nothing {
    RECORD_FIELDS()
};

/// From a client. One that is unreadable, too large or one of too many closes the connection.
struct Request {
    std::optional<rooms::Hello> Hello;  ///< First of all; answered by Ready.
    std::optional<PlayerChange> ChangePlayer;
    std::optional<Entry> Enter;    ///< Answered by Joined or EntryFailed.
    std::optional<Nothing> Leave;  ///< Answered by Left and Ready; outside a room by nothing.
    std::optional<RoomChange> ChangeRoom;
    std::optional<rooms::Event> Event;
    std::optional<SceneLoad> LoadScene;
    std::optional<rooms::Spawn> Spawn;
    std::optional<RemoteCall> Call;
    std::optional<int> Ping;  ///< Answered by a Pong with the same number.

    RECORD_FIELDS(Hello, ChangePlayer, Enter, Leave, ChangeRoom, Event, LoadScene, Spawn, Call,
                  Ping)
};

/// It is followed by the room's cache: the scene, the objects and the buffered calls.
struct Joined {
    std::string Name;
    RoomOptions Options;
    std::vector<Player> Players;  ///< With the one who joined.
    int OwnNumber = 0;
    int MasterNumber = 0;
    bool WasCreated = false;

    RECORD_FIELDS(Name, Options, Players, OwnNumber, MasterNumber, WasCreated)
};

NAMED_ENUM(Problem, NotAllowed, NameTaken, NotFound, Full, Closed);

struct Refusal {
    Problem Code = Problem::NotAllowed;
    std::string Message;

    RECORD_FIELDS(Code, Message)
};

struct EntryFailure : Refusal {
    EntryKind Kind = EntryKind::Join;

    DERIVED_RECORD_FIELDS(Refusal, Kind)
};

struct Departure {
    int Number = 0;
    int MasterNumber = 0;  ///< From now on: whoever has been in the room longest.

    RECORD_FIELDS(Number, MasterNumber)
};

/// From the server.
struct Notice {
    std::optional<Nothing> Ready;  ///< Outside any room and free to enter one.
    std::optional<rooms::Joined> Joined;
    std::optional<EntryFailure> EntryFailed;
    std::optional<Nothing> Left;
    std::optional<Refusal> Refused;  ///< Any other request that was not carried out.
    std::optional<Player> PlayerEntered;
    std::optional<Player> PlayerChanged;
    std::optional<Departure> PlayerLeft;
    std::optional<RoomChange> RoomChanged;
    std::optional<rooms::Event> Event;
    std::optional<SceneLoad> LoadScene;
    std::optional<rooms::Spawn> Spawn;
    std::optional<RemoteCall> Call;
    std::optional<int> Pong;

    RECORD_FIELDS(Ready, Joined, EntryFailed, Left, Refused, PlayerEntered, PlayerChanged,
                  PlayerLeft, RoomChanged, Event, LoadScene, Spawn, Call, Pong)
};

}  // namespace services::rooms
