/*
 * Turns the game's calls into JSON requests on the link, and the service's notices into state
 * changes and events. Listen() runs Deliver() once a frame; it moves arrivals into `held`, from
 * where Handle() takes them one by one unless a scene is loading. The state goes from Connecting
 * to Idle when Ready arrives, through Entering to InRoom, and through Leaving back to Idle. A
 * request made while there is no link is dropped.
 */
#include "services/rooms/room_client.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/json.h"
#include "base/log.h"
#include "engine/host/guarded.h"
#include "engine/scene/scenes.h"

namespace services::rooms {
namespace {

RoomClient* current = nullptr;

}  // namespace

RoomClient::RoomClient(ClientSettings settings)
    : settings(std::move(settings)), outer(std::exchange(current, this))
{
}

RoomClient::~RoomClient()
{
    current = outer;
}

RoomClient& RoomClient::Current()
{
    if (!current) throw std::logic_error("No room client is set up");
    return *current;
}

void RoomClient::Connect()
{
    if (IsConnected()) return;
    state = State::Connecting;
    // Connecting again before the next frame cancels the report of the last hang-up, which would
    // look like the end of the new connection.
    hasHungUp = false;
    localPlayer = {.UserID = settings.userID, .Nickname = localPlayer.Nickname};
    try {
        link = settings.openLink();
    } catch (const std::exception& error) {
        // The link stays null, so the Hello below goes nowhere, and Deliver() reports the failure
        // on a later frame.
        failure = error.what();
    }
    Send({.Hello = Hello{settings.applicationID, settings.version, localPlayer.UserID,
                         localPlayer.Nickname}});
    if (!listening) listening = engine::StartRoutine(this, Listen());
}

void RoomClient::Disconnect()
{
    if (!IsConnected()) return;
    HangUp();
    // Keeps Listen() going for one more frame, so that Deliver() can raise `disconnected`.
    hasHungUp = true;
}

void RoomClient::HangUp()
{
    state = State::Disconnected;
    room.reset();
    link.reset();
    // Left in place, old messages and an old failure would be taken for those of the next
    // connection.
    held.clear();
    failure.reset();
}

bool RoomClient::IsReady() const
{
    return state == State::Idle || state == State::Entering || state == State::InRoom;
}

void RoomClient::SetNickname(std::string nickname)
{
    if (nickname == localPlayer.Nickname) return;
    localPlayer.Nickname = nickname;
    Send({.ChangePlayer = PlayerChange{.Nickname = std::move(nickname)}});
}

void RoomClient::SetPlayerProperties(const Properties& properties)
{
    localPlayer.Properties.Merge(properties);
    Send({.ChangePlayer = PlayerChange{.Properties = properties}});
}

bool RoomClient::CreateRoom(std::string name, RoomOptions options)
{
    return Enter({EntryKind::Create, std::move(name), std::move(options)});
}

bool RoomClient::JoinRoom(std::string name)
{
    return Enter({EntryKind::Join, std::move(name)});
}

bool RoomClient::JoinRandomOrCreateRoom(std::string name, RoomOptions options)
{
    return Enter({EntryKind::JoinRandomOrCreate, std::move(name), std::move(options)});
}

bool RoomClient::Enter(Entry entry)
{
    if (state != State::Idle) return false;
    // Set before the answer, so a second entry in the same frame is refused.
    state = State::Entering;
    Send({.Enter = std::move(entry)});
    return true;
}

void RoomClient::LeaveRoom()
{
    if (!room) return;
    Send({.Leave = Nothing{}});
    // The room is gone for the game at once, and Handle() drops the room notices that still come
    // in, but no entry is possible until Ready makes the state Idle.
    state = State::Leaving;
    room.reset();
}

void RoomClient::SetRoomOpen(bool isOpen)
{
    ApplyRoomChange({.IsOpen = isOpen});
    SendToRoom({.ChangeRoom = RoomChange{.IsOpen = isOpen}});
}

void RoomClient::SetRoomVisible(bool isVisible)
{
    ApplyRoomChange({.IsVisible = isVisible});
    SendToRoom({.ChangeRoom = RoomChange{.IsVisible = isVisible}});
}

void RoomClient::ApplyRoomChange(const RoomChange& change)
{
    if (!room) return;
    // A field that is absent keeps its value: with IsOpen false alone, the room closes and its
    // visibility stays.
    room->options.IsOpen = change.IsOpen.value_or(room->options.IsOpen);
    room->options.IsVisible = change.IsVisible.value_or(room->options.IsVisible);
}

void RoomClient::RaiseEvent(int code, std::optional<bool> flag)
{
    SendToRoom({.Event = Event{code, flag}});
}

void RoomClient::LoadScene(int buildIndex)
{
    if (!IsMaster()) return;
    // An index that is not listed throws here, before the others are told to load it.
    const std::string& scene = settings.scenes.at(buildIndex);
    Send({.LoadScene = SceneLoad{buildIndex}});
    engine::scenes::Load(scene);
}

void RoomClient::SpawnOwnObject(Spawn spawn)
{
    SendToRoom({.Spawn = std::move(spawn)});
}

void RoomClient::CallOwnObject(CallName name, CallTarget target)
{
    if (!room) return;
    const RemoteCall call{
        .ObjectID = localPlayer.Number,
        .Name = name,
        .IsBuffered = target == CallTarget::AllBuffered || target == CallTarget::OthersBuffered,
        .Sender = localPlayer.Number};
    Send({.Call = call});
    if (target == CallTarget::All || target == CallTarget::AllBuffered) called(call);
}

void RoomClient::Send(const Request& request)
{
    if (link) link->Send(base::ToJson(request, kStyle));
}

void RoomClient::SendToRoom(const Request& request)
{
    if (room) Send(request);
}

engine::Routine RoomClient::Listen()
{
    while (IsConnected() || hasHungUp) {
        co_await engine::NextFrame();
        // A handler that fails must not make the client deaf.
        engine::Guarded([this] { Deliver(); });
    }
}

void RoomClient::Deliver()
{
    if (std::exchange(hasHungUp, false)) return disconnected(DisconnectCause::AskedByClient);
    // After a failure the link is left alone, since another Take() would overwrite it while a
    // scene load delays the report.
    if (link && !failure) {
        Link::Arrivals arrivals = link->Take();
        std::ranges::move(arrivals.messages, back_inserter(held));
        failure = std::move(arrivals.failure);
    }
    // Checked before each notice, because one may start a load: if the first of three does, the
    // other two wait.
    while (!held.empty() && !engine::scenes::IsLoading()) {
        const auto notice = base::FromJson<Notice>(held.front());
        // Removed before it is handled: a handler that throws does not meet it again, and one that
        // disconnects empties `held`.
        held.pop_front();
        if (notice) Handle(*notice);
    }
    if (!failure || engine::scenes::IsLoading()) return;
    base::log::Info("The connection to the room service has ended: {}", *failure);
    HangUp();
    disconnected(DisconnectCause::Failure);
}

void RoomClient::Handle(const Notice& notice)
{
    if (notice.Ready) return OnReady();
    if (notice.Joined) return OnJoined(*notice.Joined);
    if (notice.Left) return leftRoom();
    if (notice.EntryFailed) {
        state = State::Idle;
        return entryFailed(*notice.EntryFailed);
    }
    if (notice.Refused) return base::log::Warning("The room refused: {}", notice.Refused->Message);
    if (room) HandleInRoom(notice);
}

void RoomClient::HandleInRoom(const Notice& notice)
{
    if (notice.PlayerEntered) {
        room->others.push_back(*notice.PlayerEntered);
        playerEntered(*notice.PlayerEntered);
    } else if (notice.PlayerChanged) {
        for (Player& other : room->others) {
            if (other.Number == notice.PlayerChanged->Number) other = *notice.PlayerChanged;
        }
    } else if (notice.PlayerLeft) {
        OnPlayerLeft(*notice.PlayerLeft);
    } else if (notice.RoomChanged) {
        ApplyRoomChange(*notice.RoomChanged);
    } else if (notice.Event) {
        eventReceived(*notice.Event);
    } else if (notice.LoadScene) {
        const auto scene = settings.scenes.find(notice.LoadScene->BuildIndex);
        if (syncsScenes && scene != settings.scenes.end()) engine::scenes::Load(scene->second);
    } else if (notice.Spawn) {
        if (notice.Spawn->Path.starts_with(kSpawnablePrefix)) spawned(*notice.Spawn);
    } else if (notice.Call) {
        called(*notice.Call);
    }
}

void RoomClient::OnReady()
{
    // Ready comes after the Hello and again after leaving a room; just the first raises
    // `connected`.
    if (std::exchange(state, State::Idle) == State::Connecting) connected();
    connectedToMaster();
}

void RoomClient::OnJoined(const Joined& joined)
{
    state = State::InRoom;
    localPlayer.Number = joined.OwnNumber;
    room = Room{joined.Name, joined.Options, joined.Players, joined.MasterNumber};
    // PlayerCount() adds the local player itself: of three listed with that player, two stay and
    // the count is 3.
    std::erase_if(room->others,
                  [&](const Player& player) { return player.Number == joined.OwnNumber; });
    if (joined.WasCreated) createdRoom();
    // A `createdRoom` handler may have left the room already.
    if (room) joinedRoom();
}

void RoomClient::OnPlayerLeft(const Departure& departure)
{
    room->masterNumber = departure.MasterNumber;
    const auto seat = std::ranges::find(room->others, departure.Number, &Player::Number);
    if (seat == room->others.end()) return;
    // Taken out first: handlers see the room without the leaver, and one that leaves the room
    // cannot destroy the argument.
    const Player leaver = std::move(*seat);
    room->others.erase(seat);
    playerLeft(leaver);
}

}  // namespace services::rooms
