#include "online/quick_race/multiplayer_quick_race_screen.h"

#include "base/number_format.h"
#include "core/model/cars.h"
#include "core/model/race_options.h"
#include "core/player/player_manager.h"
#include "core/popups/in_game_notification.h"
#include "core/screens/ui_manager.h"
#include "core/screens/ui_view_helper.h"
#include "menu/bars/main_top_bar.h"
#include "menu/hub/main_manager.h"
#include "menu/model/views.h"
#include "modes/model/race_setup/race_entry.h"
#include "modes/model/rewards/rewards.h"
#include "online/model/room_protocol.h"
#include "online/model/views.h"
#include "online/quick_race/leave_quick_race_mp_popup.h"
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

using SubView = MultiplayerQuickRaceScreen::Views;

constexpr float kTurnSeconds = 20;
/// What the rival's move may take to arrive once its turn is over, or its going once it has said
/// that it leaves (s).
constexpr float kMoveTravelSeconds = 3;

constexpr int kLeaveButton = 0;
constexpr int kRaiseButton = 1;
constexpr int kRaceButton = 2;

void ShowView(SubView view, bool show)
{
    core::UIViewHelper::ShowHideView(core::ViewCategoryType::QuickRaceMp, base::EnumName(view),
                                     show);
}

void SendEvent(MultiplayerEventCode code, std::optional<bool> content = std::nullopt)
{
    Rooms().RaiseEvent(static_cast<int>(code), content);
}

LeaveQuickRaceMpPopup& LeavePopup()
{
    return *core::Views().GetView<LeaveQuickRaceMpPopup>(online::views::LeaveQuickRaceMpPopup);
}

/// Through the top bar, whose stack holds the way out of this screen.
void GoBack()
{
    MainTopBar::Get().OnBackButtonClickedHandler();
}

void PrepareRace(const race::Racer& opponent, const Betting& betting)
{
    core::Player().Save({"Profile"});
    modes::ReportGameMode(core::AnalyticsParameterName::QuickRaceMultiplayer);
    PrepareRoomRace(opponent);

    modes::RaceRewardsHolder& rewards = RaceBuilder::raceRewardsHolder;
    rewards.firstPlaceCoinsReward = betting.bankAmount;
    rewards.secondPlaceCoinsReward = betting.LosersReward();
}

}  // namespace

REGISTER_COMPONENT(MultiplayerQuickRaceScreen);

void MultiplayerQuickRaceScreen::OnEnable()
{
    using Screen = MultiplayerQuickRaceScreen;
    bottomButtons[kLeaveButton]->Listen(this, &Screen::OnLeaveButtonClicked);
    bottomButtons[kRaiseButton]->Listen(this, &Screen::OnRaisedButtonClicked);
    bottomButtons[kRaceButton]->Listen(this, &Screen::OnRaceButtonClicked);
    Network().OnRiasedBet.Add({WhileEnabled(), [this] { OnRaisedEvent(); }});
    Network().OnLeaveQuickRace.Add({WhileEnabled(), [this] { OnLeaveEvent(); }});
    Network().OnStartRace.Add({WhileEnabled(), [this](bool bet) { OnStartRaceEvent(bet); }});
}

void MultiplayerQuickRaceScreen::Init()
{
    // A repair or a purchase from here on would change the car, or the balance, under the bet.
    MainTopBar::Get().EnableShortcuts(false);
    SetStage(Stage::Joining);
    Network().screen = online::views::QuickRaceMultiplayer;
    Network().PublishPlayer();
    SendSearch();
}

void MultiplayerQuickRaceScreen::SendSearch()
{
    auto options = CreateRoomOptions(core::MultiplayerMode::QUICK_RACE, kRoomSize);
    // A random join could seat the player beside the refused rival again. In a room of the
    // player's own, the next searcher finds the player, and the rival costs the player no join.
    // The service names it, as it names those of random joins, so the move tries no party's id.
    searchSent = stage == Stage::Moving
                     ? Rooms().CreateRoom({}, std::move(options))
                     : Rooms().JoinRandomOrCreateRoom(DrawQuickRaceName(), std::move(options));
}

bool MultiplayerQuickRaceScreen::SeeksARoom() const
{
    return stage == Stage::Joining || stage == Stage::Moving;
}

void MultiplayerQuickRaceScreen::OnReadyQuickRace()
{
    if (SeeksARoom() && !searchSent) SendSearch();
}

void MultiplayerQuickRaceScreen::Hide()
{
    // The room that the player is moving to is left for free once it comes.
    if (stage == Stage::Moving) Stake::Required().ReturnAll();
    SetStage(Stage::Closed);
    MainTopBar::Get().EnableShortcuts(true);
    for (const SubView view : base::EnumValues<SubView>()) {
        ShowView(view, false);
    }
    ViewComponenetNetwork::Hide();
}

void MultiplayerQuickRaceScreen::OnBackOrLeaveButtonClicked()
{
    if (stage == Stage::Starting) return;
    if (IsBetting()) {
        SendEvent(MultiplayerEventCode::LeaveQuickRace);
        Stake::Required().GiveUpBets();
    }
    menu::MainManager::ShowTab(menu::views::Main_Multiplayer);
    Rooms().LeaveRoom();
    Hide();
}

void MultiplayerQuickRaceScreen::Abandon()
{
    if (stage == Stage::Starting) CancelStart();
    Stake::Required().ReturnAll();
    if (stage == Stage::Closed) return;
    SetStage(Stage::Closed);
    GoBack();
}

void MultiplayerQuickRaceScreen::OnJoinedRoomQuickRace()
{
    // A random join finds no hidden room: this one is a party's, whose view was left meanwhile.
    // The search goes out once the room client is ready again.
    if (!SeeksARoom() || !Rooms().CurrentRoom()->options.IsVisible) {
        return Rooms().LeaveRoom();
    }
    // Perhaps the seat that an earlier visit to the lobby asked for, which serves as well.
    searchSent = true;
    if (stage == Stage::Joining) Stake::Required().PayEntry(Betting::kEntryFee);

    const core::Profile& profile = core::Player().GetProfile();
    playerInfoHolder->SetData(profile.playerName, core::Player().GetCars().GetCurrentCar().carName,
                              profile.rank);
    for (const SubView view : {SubView::TextVs, SubView::CarsHolder, SubView::Player,
                               SubView::Opponent, SubView::InfoText}) {
        ShowView(view, true);
    }
    Search();
    // A copy: a refused rival's room is left, which ends the list.
    const std::vector<services::rooms::Player> others = Rooms().CurrentRoom()->others;
    for (const services::rooms::Player& other : others) {
        Meet(other, Stage::OpponentsTurn);
    }
}

void MultiplayerQuickRaceScreen::OnJoinRandomFailedQuickRace(std::string_view message)
{
    // The failure of an earlier entry: the lobby's own may go now.
    if (SeeksARoom() && !searchSent) return SendSearch();
    core::ShowToast(message);
    Abandon();
}

void MultiplayerQuickRaceScreen::OnLeftRoomQuickRace()
{
    if (stage != Stage::Moving) Stake::Required().ReturnAll();
}

void MultiplayerQuickRaceScreen::OnDisconnectedQuickRace()
{
    Abandon();
}

void MultiplayerQuickRaceScreen::OnPlayerEnteredRoomQuickRace(const services::rooms::Player& player)
{
    Meet(player, Stage::OwnTurn);
}

void MultiplayerQuickRaceScreen::OnPlayerLeftRoomQuickRace()
{
    if (stage == Stage::Starting) {
        CancelStart();
        Network().PublishPlayer();
    }
    if (!Rooms().CurrentRoom()->options.IsOpen) Rooms().SetRoomOpen(true);
    Stake::Required().ReturnBets();
    Search();
}

void MultiplayerQuickRaceScreen::Search()
{
    ClearTable();
    SetStage(Stage::Searching);
}

void MultiplayerQuickRaceScreen::ClearTable()
{
    betting = {};
    bankTextCount->StartCount(0, 0);
    ShowLabels();
    // The silhouette of an empty seat is the player's own car.
    opponentInfoHolder->SetData("", core::Player().GetCars().GetCurrentCar().carName, 0);
    opponentInfoHolder->SetUnknowData();
}

void MultiplayerQuickRaceScreen::Meet(const services::rooms::Player& player, Stage firstTurn)
{
    if (stage != Stage::Searching) return;
    const std::optional<Rival> rival = ReadRival(player);
    if (!rival) return Refuse();
    opponent = rival->racer;
    opponentInfoHolder->SetData(opponent.racerName, opponent.racerCar.carName, rival->rank);
    SetStage(firstTurn);
    CountBankFrom(0);
}

void MultiplayerQuickRaceScreen::Refuse()
{
    LeaveRival();
}

void MultiplayerQuickRaceScreen::OnRivalStalled()
{
    if (stage != Stage::OpponentsTurn) return;
    // Staying connected and silent earns the rival no more than leaving would.
    Stake::Required().GiveUpBets(betting.Forfeit());
    LeaveRival();
}

void MultiplayerQuickRaceScreen::LeaveRival()
{
    ClearTable();
    SetStage(Stage::Moving);
    searchSent = false;
    Rooms().LeaveRoom();
}

void MultiplayerQuickRaceScreen::OnLeaveButtonClicked()
{
    if (stage != Stage::OwnTurn) return;
    LeavePopup().SetData(timer->GetTime(), static_cast<float>(betting.Forfeit()), GoBack,
                         {this, &MultiplayerQuickRaceScreen::OnRaceButtonClicked});
}

void MultiplayerQuickRaceScreen::OnRaisedButtonClicked()
{
    if (stage != Stage::OwnTurn) return;
    const int before = betting.bankAmount;
    Stake::Required().Bet(betting.currentBet);
    betting.AddRaise();
    CountBankFrom(before);
    SetStage(Stage::OpponentsTurn);
    SendEvent(MultiplayerEventCode::RaisedBet);
}

void MultiplayerQuickRaceScreen::OnRaisedEvent()
{
    if (stage != Stage::OpponentsTurn) return;
    // Before the bet doubles: whoever can pay the next raise may make it.
    SetStage(Stage::OwnTurn);
    const int before = betting.bankAmount;
    betting.AddRaise();
    betting.needToBet = true;
    CountBankFrom(before);
    ShowLabels();
}

void MultiplayerQuickRaceScreen::OnLeaveEvent()
{
    if (!IsBetting()) return;
    Stake::Required().GiveUpBets(betting.Forfeit());
    Search();
    rivalsTurn = StartRoutine(
        engine::CallAfter(kMoveTravelSeconds, {this, &MultiplayerQuickRaceScreen::OnRivalStayed}));
}

void MultiplayerQuickRaceScreen::OnRivalStayed()
{
    // The room client leaves a room as soon as it is asked to, and reports it only later.
    const services::rooms::Room* room = Rooms().CurrentRoom();
    if (stage == Stage::Searching && room && !room->others.empty()) LeaveRival();
}

void MultiplayerQuickRaceScreen::OnRaceButtonClicked()
{
    if (stage != Stage::OwnTurn) return;
    const int before = betting.bankAmount;
    if (betting.needToBet) {
        Stake::Required().Bet(betting.CallAmount());
        betting.AddCall();
    }
    CountBankFrom(before);
    SendEvent(MultiplayerEventCode::StartRace, betting.needToBet);
    StartRace();
}

void MultiplayerQuickRaceScreen::OnStartRaceEvent(bool bet)
{
    if (stage != Stage::OpponentsTurn) return;
    const int before = betting.bankAmount;
    if (bet) betting.AddCall();
    CountBankFrom(before);
    StartRace();
}

void MultiplayerQuickRaceScreen::StartRace()
{
    SetStage(Stage::Starting);
    PrepareRace(opponent, betting);
    MainTopBar::Get().UpdateTobBar();
    // Only once the race loads: a master who never loads it costs nothing.
    loading = StartRoomRace(*this, {this, &MultiplayerQuickRaceScreen::Abandon},
                            {this, [] { Stake::Required().TakeWearAndFuel(); }});
}

void MultiplayerQuickRaceScreen::CancelStart()
{
    CancelRoomRace(loading);
}

void MultiplayerQuickRaceScreen::SetStage(Stage next)
{
    stage = next;
    const bool isOwnTurn = stage == Stage::OwnTurn;
    switch (stage) {
        case Stage::OwnTurn:
            infoText.SetText(Localize("Place a bet or start the race!"));
            break;
        case Stage::OpponentsTurn:
            infoText.SetText(Localize("Please wait for the opponent to place a bet..."));
            break;
        case Stage::Starting:
            infoText.SetText(Localize("Starting the race..."));
            break;
        default:
            infoText.SetText(Localize("We are looking for an opponent for you..."));
    }

    // An idle turn of the player ends in the race; one of the rival's, in leaving it.
    timer->SetTimer(IsBetting() ? kTurnSeconds : 0,
                    {this, &MultiplayerQuickRaceScreen::OnRaceButtonClicked});
    rivalsTurn.Stop();
    if (stage == Stage::OpponentsTurn) {
        rivalsTurn =
            StartRoutine(engine::CallAfter(kTurnSeconds + kMoveTravelSeconds,
                                           {this, &MultiplayerQuickRaceScreen::OnRivalStalled}));
    }
    LeavePopup().Hide();

    bottomButtons[kLeaveButton]->MakeInteractable(isOwnTurn);
    bottomButtons[kRaceButton]->MakeInteractable(isOwnTurn);
    bottomButtons[kRaiseButton]->MakeInteractable(isOwnTurn &&
                                                  betting.CanRaise(core::Player().CoinsAmonut()));
    MainTopBar::Get().DisableEnableBackButton(stage != Stage::Starting);
    raycastLoading.SetActive(stage == Stage::Starting);

    ShowView(SubView::Timer, IsBetting());
    ShowView(SubView::Bottom, IsBetting());
    ShowView(SubView::IndicatorPlayer, isOwnTurn);
    ShowView(SubView::IndicatorOpponent, stage == Stage::OpponentsTurn);
    for (const ui::View& view : views) {
        view.Set("searching", stage == Stage::Searching || stage == Stage::Moving);
    }
}

void MultiplayerQuickRaceScreen::ShowLabels() const
{
    raisedText.SetText(
        fmt::format("{} {}", Localize("Raise"), base::FormatGrouped(betting.currentBet)));
    raceText.SetText(betting.needToBet
                         ? fmt::format("Call {} & Race!", base::FormatGrouped(betting.CallAmount()))
                         : Localize("Race") + "!");
}

void MultiplayerQuickRaceScreen::CountBankFrom(int before) const
{
    bankTextCount->StartCount(before, betting.bankAmount);
}

}  // namespace online
