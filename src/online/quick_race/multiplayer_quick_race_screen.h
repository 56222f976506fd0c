#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/screens/view_componenet_network.h"
#include "engine/ui/text.h"
#include "engine/ui/view.h"
#include "online/model/betting.h"
#include "race/model/racer.h"

namespace core {
class BraskButton;
class CarInfoHolder;
class CountingNumbers;
class TimerWithImage;
}  // namespace core

namespace services::rooms {
struct Player;
}

namespace online {

/// The lobby of an online quick race: two strangers take turns to raise the bet, until one of them
/// starts the race for the bank.
class MultiplayerQuickRaceScreen : public core::ViewComponenetNetwork {
public:
    NESTED_ENUM(Views, TextVs, OpponentCar, Player, Opponent, CarsHolder, InfoText, Timer, Bottom,
                IndicatorPlayer, IndicatorOpponent);

    void Init() override;
    void Hide() override;
    /// The top bar's back action while the screen is open.
    void OnBackOrLeaveButtonClicked();

    // From the network manager.
    void OnJoinedRoomQuickRace();
    void OnJoinRandomFailedQuickRace(std::string_view message);
    void OnLeftRoomQuickRace();
    void OnPlayerEnteredRoomQuickRace(const services::rooms::Player& player);
    void OnPlayerLeftRoomQuickRace();
    void OnDisconnectedQuickRace();
    /// The room client can take an entry again.
    void OnReadyQuickRace();

private:
    /// `Moving` is on the way from a refused rival's room to one of the player's own, with the
    /// entry that was paid for the first.
    enum class Stage { Closed, Joining, Moving, Searching, OwnTurn, OpponentsTurn, Starting };

    void OnEnable() override;
    void OnLeaveButtonClicked();
    void OnRaisedButtonClicked();
    void OnRaceButtonClicked();
    void OnRaisedEvent();
    void OnLeaveEvent();
    void OnStartRaceEvent(bool bet);

    bool IsBetting() const { return stage == Stage::OwnTurn || stage == Stage::OpponentsTurn; }
    /// On the way into a room, whether or not the request has gone yet.
    bool SeeksARoom() const;
    /// Asks the room service for a seat, unless an earlier entry is still on its way.
    void SendSearch();
    void Search();
    void Meet(const services::rooms::Player& player, Stage firstTurn);
    /// Leaves a rival whose car the game cannot build, as one who left before the start.
    void Refuse();
    /// A rival whose turn is over and who has not moved counts as one who left.
    void OnRivalStalled();
    /// One who said that it left but keeps its seat is left in turn.
    void OnRivalStayed();
    /// For a room of the player's own, with the entry that was paid for this one: the rival keeps
    /// its seat here, so nobody else could come in.
    void LeaveRival();
    /// The empty seat and the opening bank.
    void ClearTable();
    void StartRace();
    /// Takes back what StartRace set up.
    void CancelStart();
    /// Closes the screen with the whole stake returned, for what is no fault of the player's.
    void Abandon();

    /// Sets the status line, the timer, the buttons and the views that go with a stage.
    void SetStage(Stage next);
    void ShowLabels() const;
    void CountBankFrom(int before) const;

    ui::Text infoText;
    ui::Text raisedText;
    ui::Text raceText;
    engine::Ref<core::CountingNumbers> bankTextCount;
    engine::Ref<core::CarInfoHolder> playerInfoHolder;
    engine::Ref<core::CarInfoHolder> opponentInfoHolder;
    engine::Object raycastLoading;
    engine::Ref<core::TimerWithImage> timer;
    std::array<engine::Ref<core::BraskButton>, 3> bottomButtons;  ///< Leave, raise and race.
    std::vector<ui::View> views;  ///< They animate while `searching` is set on them.

    Stage stage = Stage::Closed;
    bool searchSent = false;  ///< While joining or moving: else it goes once the client is ready.
    Betting betting;
    race::Racer opponent;
    engine::RoutineHandle loading;
    engine::RoutineHandle rivalsTurn;  ///< Ends it, or the rival's stay, should the rival not.

    SCENE_FIELDS(infoText, raisedText, raceText, bankTextCount, playerInfoHolder,
                 opponentInfoHolder, raycastLoading, timer, bottomButtons, views)
};

}  // namespace online
