#pragma once

#include <string>
#include <vector>

#include "core/screens/view_componenet_network.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "race/model/racer.h"

namespace core {
class CarInfoHolder;
}

namespace services::rooms {
struct Player;
}

namespace online {

/// A party's room: the two friends' cards, and the race starting once both are in. Nobody bets.
class MultiplayerFriends : public core::ViewComponenetNetwork {
public:
    void Init() override;
    void Hide() override;
    /// For the creator: the room that is to hold the party.
    void CreateRoom(const std::string& id);
    /// For a friend who has joined.
    void EnterRoom();
    /// The top bar's back action while the screen is open.
    void OnBackOrLeaveButtonClicked();

    // From the network manager.
    void OnJoinedRoomFriends();
    void OnPlayerEnteredRoomFriends(const services::rooms::Player& player);
    void OnPlayerLeftRoomFriends();
    void OnDisconnectedFriends();

private:
    enum class Stage { Closed, Waiting, Met, Starting };

    void OnEnable() override;
    void OnStartRaceEvent(bool);
    void Meet(const services::rooms::Player& player);
    void Wait();
    /// Back to the online tab, for what is no choice of the player's.
    void Abandon();
    void CancelStart();
    void SetStage(Stage next);

    ui::Text infoText;
    ui::Text idText;
    engine::Object raycastLoading;
    engine::Ref<core::CarInfoHolder> playerInfoHolder;
    engine::Ref<core::CarInfoHolder> opponentInfoHolder;
    std::vector<ui::View> views;  ///< They animate while `searching` is set on them.

    Stage stage = Stage::Closed;
    race::Racer opponent;
    engine::RoutineHandle loading;

    SCENE_FIELDS(infoText, idText, raycastLoading, playerInfoHolder, opponentInfoHolder, views)
};

}  // namespace online
