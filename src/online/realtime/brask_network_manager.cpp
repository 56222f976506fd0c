/*
 * Passes the room service's events on to the one online screen that `screen` names, and keeps the
 * player's name, car and rank published there. Served yields null for a screen that is not named,
 * so its handlers are skipped. The moves of a quick race take another way: OnEvent turns their
 * codes into three events of its own, to which the lobby subscribes.
 */
#include "online/realtime/brask_network_manager.h"

#include "base/log.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "core/popups/base_brask_popup.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "online/model/room_protocol.h"
#include "online/model/views.h"
#include "online/party/create_friend_party.h"
#include "online/party/join_friend_party.h"
#include "online/party/multiplayer_friends.h"
#include "online/quick_race/multiplayer_quick_race_screen.h"
#include "services/rooms/room_client.h"

namespace online {

using core::ViewNameType;
using services::Rooms;
namespace rooms = services::rooms;

namespace {

// Turned on when a connection is asked for, and off by either outcome, readiness or disconnection.
void ShowConnecting(bool show)
{
    core::UIViewHelper::ShowHideView(core::ViewCategoryType::Multiplayer, "ConnectToServer", show);
}

}  // namespace

/// Offers to connect.
class ConnectToRealtimePopup : public core::BaseBraskPopup {
private:
    void OnActionButtonClicked() override
    {
        Network().ConnectToRealtimeServer();
        Hide();
    }
};

/// Offers to try again.
class FailedToConnectRealtimePopup : public ConnectToRealtimePopup {};

// The name must be that of a view of type Screen, as the getters below pair them. It is compared
// first, so no view is looked up for a screen that is not served.
template <class Screen>
Screen* BraskNetworkManager::Served(ViewNameType name) const
{
    if (screen != name) return nullptr;
    return core::Views().GetViewMp<Screen>(name).Get();
}

MultiplayerQuickRaceScreen* BraskNetworkManager::QuickRace() const
{
    return Served<MultiplayerQuickRaceScreen>(online::views::QuickRaceMultiplayer);
}

CreateFriendParty* BraskNetworkManager::Create() const
{
    return Served<CreateFriendParty>(online::views::CreateFriendParty);
}

JoinFriendParty* BraskNetworkManager::Join() const
{
    return Served<JoinFriendParty>(online::views::JoinFriendParty);
}

MultiplayerFriends* BraskNetworkManager::Party() const
{
    return Served<MultiplayerFriends>(online::views::MpFriends);
}

REGISTER_COMPONENT(BraskNetworkManager);
REGISTER_COMPONENT(ConnectToRealtimePopup);
REGISTER_COMPONENT(FailedToConnectRealtimePopup);

void BraskNetworkManager::OnEnable()
{
    rooms::RoomClient& client = Rooms();
    const auto listen = [this](auto& event, auto handler) { event.Add({WhileEnabled(), handler}); };

    listen(client.connected, [] { base::log::Debug("Connected to the room service"); });
    // The order matters: OnReadyQuickRace may send a search at once, and by then the player's
    // current car and rank have been published for a rival to read.
    listen(client.connectedToMaster, [this] {
        OnConnectedToMaster();
        if (auto* lobby = QuickRace()) lobby->OnReadyQuickRace();
    });
    listen(client.disconnected, [this](rooms::DisconnectCause cause) { OnDisconnected(cause); });
    listen(client.eventReceived, [this](const rooms::Event& event) { OnEvent(event); });

    listen(client.createdRoom, [this] {
        if (auto* create = Create()) create->OnCreatedRoomCrateFriendParty();
    });
    listen(client.joinedRoom, [this] {
        // One screen only: the join view opens the party's, which is then served.
        if (auto* lobby = QuickRace()) return lobby->OnJoinedRoomQuickRace();
        if (auto* join = Join()) return join->OnJoinedRoomFriendParty();
        if (auto* party = Party()) return party->OnJoinedRoomFriends();
        // The screen that is served never asked for it: the answer came after its own had gone.
        Rooms().LeaveRoom();
    });
    listen(client.entryFailed, [this](const rooms::EntryFailure& failure) {
        if (auto* lobby = QuickRace()) lobby->OnJoinRandomFailedQuickRace(failure.Message);
        if (auto* join = Join()) join->OnJoinRoomFailedFreindParty(failure.Message);
        if (auto* create = Create()) create->OnCreateRoomFailedCreateFriendParty(failure.Message);
    });
    // The lobby returns the stake here, unless it is moving to a room of its own with the entry
    // already paid.
    listen(client.leftRoom, [this] {
        if (auto* lobby = QuickRace()) lobby->OnLeftRoomQuickRace();
    });
    listen(client.playerEntered, [this](const rooms::Player& player) {
        if (auto* lobby = QuickRace()) lobby->OnPlayerEnteredRoomQuickRace(player);
        if (auto* party = Party()) party->OnPlayerEnteredRoomFriends(player);
    });
    // Who left is not passed on: the lobby returns the bets, clears the table and searches again
    // in the same room.
    listen(client.playerLeft, [this](const rooms::Player&) {
        if (auto* lobby = QuickRace()) lobby->OnPlayerLeftRoomQuickRace();
        if (auto* party = Party()) party->OnPlayerLeftRoomFriends();
    });
}

void BraskNetworkManager::ConnectToRealtimeServer()
{
    // Once the client is ready, a further request changes nothing and does not bring up the
    // connecting view, which no new event might take down.
    if (IsConnected()) return;
    ShowConnecting(true);
    // Only the name goes ahead of the connection; OnConnectedToMaster publishes it again together
    // with the car and rank.
    Rooms().SetNickname(core::Player().GetProfile().playerName);
    Rooms().Connect();
}

bool BraskNetworkManager::IsConnected() const
{
    return Rooms().IsReady();
}

void BraskNetworkManager::Disconnect()
{
    Rooms().Disconnect();
}

// Reads the profile and the current car afresh on each call, so it has to be called again after a
// change. The lobby does so when it opens and when a rival leaves during the start.
void BraskNetworkManager::PublishPlayer()
{
    const core::Profile& profile = core::Player().GetProfile();
    Rooms().SetNickname(profile.playerName);
    Rooms().SetPlayerProperties(
        PlayerProperties(core::Player().GetCars().GetCurrentCar(), profile.rank));
}

// Not only for the first connection: a lobby that has left a rival's room waits for the same event
// before it asks for a new one.
void BraskNetworkManager::OnConnectedToMaster()
{
    PublishPlayer();
    ShowConnecting(false);
    const rooms::Player& player = Rooms().LocalPlayer();
    base::log::Debug("{} {} ready to game", player.Nickname, player.UserID);
}

void BraskNetworkManager::OnDisconnected(rooms::DisconnectCause cause)
{
    ShowConnecting(false);
    // The screens are told whatever the cause, so the lobby returns the stake and closes even when
    // the player asked to disconnect. Only the popup below is kept for the other causes.
    if (auto* lobby = QuickRace()) lobby->OnDisconnectedQuickRace();
    if (auto* party = Party()) party->OnDisconnectedFriends();
    if (cause == rooms::DisconnectCause::AskedByClient) return;
    base::log::Info("Failed to connect");
    core::Views().Show(online::views::FailedToConnectRealtimePopup);
}

void BraskNetworkManager::OnEvent(const rooms::Event& event)
{
    // The events go to their subscribers without a look at `screen`; the lobby drops those that do
    // not fit its stage. A code that matches no case raises nothing.
    switch (static_cast<MultiplayerEventCode>(event.Code)) {
        case MultiplayerEventCode::RaisedBet:
            return OnRiasedBet();
        case MultiplayerEventCode::LeaveQuickRace:
            return OnLeaveQuickRace();
        case MultiplayerEventCode::StartRace:
            // A start that carries no flag counts as one without a call, so the lobby leaves the
            // bank as it is; with true it adds the call first.
            return OnStartRace(event.Flag.value_or(false));
    }
}

}  // namespace online
