/*
 * Runs a party's room from the wait for a friend to the loading of the race. `stage` decides which
 * events count: Waiting accepts a rival, Met accepts the start event, and Starting holds a load
 * that can still be cancelled. Meeting a rival stores them in `opponent` and raises the start
 * event; receiving such an event prepares the race and begins loading. A friend who leaves brings
 * the screen back to Waiting, while a lost connection or a failed start closes it through Abandon.
 */
#include "online/party/multiplayer_friends.h"

#include "core/cards/car_info_holder.h"
#include "core/model/cars.h"
#include "core/player/player_manager.h"
#include "menu/bars/main_top_bar.h"
#include "menu/hub/main_manager.h"
#include "menu/model/views.h"
#include "modes/model/race_setup/race_entry.h"
#include "online/model/room_protocol.h"
#include "online/model/views.h"
#include "online/realtime/brask_network_manager.h"
#include "online/realtime/room_race.h"
#include "online/realtime/stake.h"
#include "race/model/race_builder.h"
#include "services/localization/localization.h"
#include "services/rooms/room_client.h"

namespace online {

using menu::MainTopBar;
using race::RaceBuilder;
using services::Localize;
using services::Rooms;

namespace {

void SendStartRace()
{
    Rooms().RaiseEvent(static_cast<int>(MultiplayerEventCode::StartRace), false);
}

/// Friends race for the quick race's purse, and for the quest of racing a friend.
void PrepareRace(const race::Racer& opponent)
{
    modes::ReportGameMode(core::AnalyticsParameterName::QuickRaceWithFriends);
    PrepareRoomRace(opponent);
}

/// Only once the race loads: a start that is called off costs nothing.
void TakeEntry()
{
    Stake::Required().TakeWearAndFuel();
    core::Player().UpdateJobs(menu::JobsType::RaceYourFriend);
    // Saved last, so that the save includes the job progress made just above.
    core::Player().Save({"Profile", "Jobs"});
}

}  // namespace

REGISTER_COMPONENT(MultiplayerFriends);

void MultiplayerFriends::OnEnable()
{
    Network().OnStartRace.Add({WhileEnabled(), [this](bool flag) { OnStartRaceEvent(flag); }});
}

void MultiplayerFriends::Init()
{
    // A repair from here on would change the car that the friend has been shown.
    MainTopBar::Get().EnableShortcuts(false);
    Network().screen = online::views::MpFriends;
    SetStage(Stage::Waiting);
}

void MultiplayerFriends::Hide()
{
    SetStage(Stage::Closed);
    // Undoes what Init switched off; a way out that skipped Hide would leave the shortcuts
    // disabled on other screens.
    MainTopBar::Get().EnableShortcuts(true);
    ViewComponenetNetwork::Hide();
}

void MultiplayerFriends::CreateRoom(const std::string& id)
{
    idText.SetLiteral(id);
    Show();
}

void MultiplayerFriends::EnterRoom()
{
    idText.SetLiteral(Rooms().CurrentRoom()->name);
    Show();
}

void MultiplayerFriends::OnBackOrLeaveButtonClicked()
{
    // A start under way cannot be left by the back action; SetStage disables the button for the
    // same stage.
    if (stage == Stage::Starting) return;
    menu::MainManager::ShowTab(menu::views::Main_Multiplayer);
    Rooms().LeaveRoom();
    Hide();
}

void MultiplayerFriends::OnJoinedRoomFriends()
{
    // The screen was closed before the join was reported, so the room is given up.
    if (stage == Stage::Closed) return Rooms().LeaveRoom();
    const core::Profile& profile = core::Player().GetProfile();
    playerInfoHolder->SetData(profile.playerName, core::Player().GetCars().GetCurrentCar().carName,
                              profile.rank);
    // Resets the opponent's card and the stage first, because Meet accepts a rival only in
    // Waiting.
    Wait();
    // A friend who joins finds the creator here. Someone who comes in later is reported through
    // OnPlayerEnteredRoomFriends instead.
    for (const services::rooms::Player& other : Rooms().CurrentRoom()->others) {
        Meet(other);
    }
}

void MultiplayerFriends::OnPlayerEnteredRoomFriends(const services::rooms::Player& player)
{
    Meet(player);
}

void MultiplayerFriends::OnPlayerLeftRoomFriends()
{
    if (stage == Stage::Closed) return;
    // Has to come before Wait, which overwrites the stage that tells a load is running.
    if (stage == Stage::Starting) CancelStart();
    // A room found closed is opened again, or no friend could join the party while it waits.
    if (!Rooms().CurrentRoom()->options.IsOpen) Rooms().SetRoomOpen(true);
    Wait();
}

void MultiplayerFriends::OnDisconnectedFriends()
{
    Abandon();
}

void MultiplayerFriends::Abandon()
{
    if (stage == Stage::Closed) return;
    if (stage == Stage::Starting) CancelStart();
    // The stage must leave Starting before the back handler runs, because
    // OnBackOrLeaveButtonClicked ignores a back action in that stage.
    SetStage(Stage::Closed);
    MainTopBar::Get().OnBackButtonClickedHandler();
}

void MultiplayerFriends::Wait()
{
    // The silhouette of an empty seat is the player's own car.
    opponentInfoHolder->SetData("", core::Player().GetCars().GetCurrentCar().carName, 0);
    // Comes after SetData, which supplies the car, so that the card ends up as that of an unknown
    // player.
    opponentInfoHolder->SetUnknowData();
    SetStage(Stage::Waiting);
}

void MultiplayerFriends::Meet(const services::rooms::Player& player)
{
    const std::optional<Rival> rival = ReadRival(player);
    // A second player, or one whose car cannot be built here, changes nothing: in the latter case
    // the screen goes on waiting.
    if (stage != Stage::Waiting || !rival) return;
    opponent = rival->racer;
    opponentInfoHolder->SetData(opponent.racerName, opponent.racerCar.carName, rival->rank);
    // Set before the event is raised, since OnStartRaceEvent drops a start that arrives in any
    // stage but Met.
    SetStage(Stage::Met);
    SendStartRace();
}

void MultiplayerFriends::OnStartRaceEvent(bool)
{
    // Also drops a repeated start event, which would otherwise begin a second load and overwrite
    // the handle of the first.
    if (stage != Stage::Met) return;
    PrepareRace(opponent);
    MainTopBar::Get().UpdateTobBar();
    SetStage(Stage::Starting);
    // The handle is kept for CancelStart. TakeEntry is handed over rather than called here, so
    // wear and fuel are not taken at this point.
    loading =
        StartRoomRace(*this, {this, &MultiplayerFriends::Abandon}, {this, [] { TakeEntry(); }});
}

void MultiplayerFriends::CancelStart()
{
    CancelRoomRace(loading);
}

void MultiplayerFriends::SetStage(Stage next)
{
    stage = next;
    infoText.SetText(stage == Stage::Waiting ? Localize("We are waiting for your friend to join...")
                                             : Localize("Starting the race..."));
    // Every stage but Starting enables the button, so going to Closed or back to Waiting also
    // lifts the block that a start put on it.
    MainTopBar::Get().DisableEnableBackButton(stage != Stage::Starting);
    raycastLoading.SetActive(stage == Stage::Starting);
    for (const ui::View& view : views) {
        view.Set("searching", stage == Stage::Waiting);
    }
}

}  // namespace online
