#pragma once

#include "base/event.h"
#include "core/abstract_singleton.h"
#include "core/model/view_names.h"

namespace services::rooms {
enum class DisconnectCause;
struct Event;
}  // namespace services::rooms

namespace online {

class CreateFriendParty;
class JoinFriendParty;
class MultiplayerFriends;
class MultiplayerQuickRaceScreen;

/// The hub's connection to the room service. It publishes the player, and hands what happens in a
/// room to the online screen that opened last, shown or not.
class BraskNetworkManager : public core::AbstractSingleton<BraskNetworkManager> {
public:
    void ConnectToRealtimeServer();
    /// Connected, and ready for a room.
    bool IsConnected() const;
    void Disconnect();

    /// Tells those who meet the player from now on the present name, car and rank.
    void PublishPlayer();

    core::ViewNameType screen = core::views::None;

    base::Event<> OnRiasedBet;
    base::Event<> OnLeaveQuickRace;
    base::Event<bool> OnStartRace;  ///< True if the sender paid a call.

private:
    void OnEnable() override;
    void OnConnectedToMaster();
    void OnDisconnected(services::rooms::DisconnectCause cause);
    void OnEvent(const services::rooms::Event& event);
    /// Null unless it is the screen that is served.
    template <class Screen>
    Screen* Served(core::ViewNameType name) const;
    MultiplayerQuickRaceScreen* QuickRace() const;
    CreateFriendParty* Create() const;
    JoinFriendParty* Join() const;
    MultiplayerFriends* Party() const;
};

/// Throws outside the hub.
inline BraskNetworkManager& Network()
{
    return BraskNetworkManager::Required();
}

}  // namespace online
