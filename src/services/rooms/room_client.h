#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/time/routine.h"
#include "services/backend/wire/rooms.h"
#include "services/rooms/link.h"

namespace services::rooms {

struct ClientSettings {
    /// Called for each attempt to connect. It may throw, which fails the attempt.
    std::function<std::unique_ptr<Link>()> openLink;
    std::string applicationID;
    std::string version;
    std::string userID;
    /// The scenes that a master can load for its room, by build index.
    std::map<int, std::string> scenes;
};

/// The room that the local player is in.
struct Room {
    std::string name;
    RoomOptions options;
    std::vector<Player> others;
    int masterNumber = 0;

    int PlayerCount() const { return static_cast<int>(others.size()) + 1; }
};

enum class DisconnectCause { AskedByClient, Failure };

/// Who runs a remote call. Players who arrive later get the buffered ones too.
enum class CallTarget { All, Others, AllBuffered, OthersBuffered };

/// The game's side of the room service. Its events are raised on the main thread, on a later frame
/// than what caused them, and are held back while a scene loads. The newest live client is the
/// current one; they must be destroyed in reverse order.
class RoomClient : private base::Owner {
public:
    explicit RoomClient(ClientSettings settings);
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    static RoomClient& Current();

    /// Does nothing unless the client is disconnected.
    void Connect();
    void Disconnect();
    /// Also while it is still connecting.
    bool IsConnected() const { return state != State::Disconnected; }
    /// Connected, and not on the way out of a room.
    bool IsReady() const;
    /// An entry has been asked for and not yet answered: another is refused until it is.
    bool IsEntering() const { return state == State::Entering; }

    const Player& LocalPlayer() const { return localPlayer; }
    void SetNickname(std::string nickname);
    /// Keeps the properties that are not given. They last until the connection ends.
    void SetPlayerProperties(const Properties& properties);

    // These three are false, and send nothing, unless the client is ready and in no room. The
    // service names a room created without a name, and one that a random join creates.
    bool CreateRoom(std::string name, RoomOptions options);
    bool JoinRoom(std::string name);
    bool JoinRandomOrCreateRoom(std::string name, RoomOptions options);

    /// Null outside a room, where everything below does nothing.
    const Room* CurrentRoom() const { return room ? &*room : nullptr; }
    bool IsMaster() const { return room && room->masterNumber == localPlayer.Number; }
    void LeaveRoom();
    void SetRoomOpen(bool isOpen);
    void SetRoomVisible(bool isVisible);

    /// To the others in the room.
    void RaiseEvent(int code, std::optional<bool> flag = std::nullopt);
    /// Only for the master. The others follow if their `syncsScenes` is on.
    void LoadScene(int buildIndex);

    /// Has the others make a copy of the local player's one object, whose id is that player's
    /// number.
    void SpawnOwnObject(Spawn spawn);
    /// A call for all raises `called` before this returns.
    void CallOwnObject(CallName name, CallTarget target);

    ClientSettings settings;
    bool syncsScenes = false;

    base::Event<> connected;
    /// Follows `connected`, and every `leftRoom`.
    base::Event<> connectedToMaster;
    /// A failed attempt to connect ends here too.
    base::Event<DisconnectCause> disconnected;
    /// Is followed by `joinedRoom`.
    base::Event<> createdRoom;
    base::Event<> joinedRoom;
    base::Event<const EntryFailure&> entryFailed;
    base::Event<> leftRoom;
    base::Event<const Player&> playerEntered;
    base::Event<const Player&> playerLeft;
    base::Event<const Event&> eventReceived;
    base::Event<const Spawn&> spawned;
    base::Event<const RemoteCall&> called;

private:
    enum class State { Disconnected, Connecting, Idle, Entering, InRoom, Leaving };

    void Send(const Request& request);
    void SendToRoom(const Request& request);
    bool Enter(Entry entry);
    void HangUp();

    engine::Routine Listen();
    void Deliver();
    void Handle(const Notice& notice);
    void HandleInRoom(const Notice& notice);
    void OnReady();
    void OnJoined(const Joined& joined);
    void OnPlayerLeft(const Departure& departure);
    void ApplyRoomChange(const RoomChange& change);

    RoomClient* outer;
    State state = State::Disconnected;
    Player localPlayer;
    std::optional<Room> room;

    std::unique_ptr<Link> link;
    std::deque<std::string> held;
    std::optional<std::string> failure;  ///< It is reported after the held messages.
    bool hasHungUp = false;              ///< By request, and that is yet to be reported.
    engine::RoutineHandle listening;
};

}  // namespace services::rooms

namespace services {

inline rooms::RoomClient& Rooms()
{
    return rooms::RoomClient::Current();
}

}  // namespace services
