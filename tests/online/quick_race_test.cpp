#include <algorithm>
#include <set>

#include "core/model/cars.h"
#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "menu/bars/main_top_bar.h"
#include "online/model/room_protocol.h"
#include "online/online_tab_test.h"
#include "online/race/multiplayer_rpc.h"
#include "online/room_peer.h"
#include "race/control/instantiate_car.h"
#include "race/control/race_controller.h"
#include "race/model/race_builder.h"
#include "support/game_test.h"
#include "support/screen_reader.h"

namespace online {
namespace {

using core::Player;
using race::RaceBuilder;
using rooms::EntryKind;
using services::Rooms;

constexpr std::string_view kSearching = "We are looking for an opponent for you...";
constexpr std::string_view kStarting = "Starting the race...";

/// The player on the online tab, against a peer that need not keep to the rules.
class QuickRaceTest : public OnlineTabTest {
protected:
    QuickRaceTest()
    {
        Coins() = 1000;
        EnterOnlineTab();
        peer.emplace(PlayerProperties(StockCar(), 3));
    }

    static float& Coins() { return Player().CoinsAmonut(); }
    static int Fuel() { return Player().GetCars().GetCurrentCar().fuellAmount; }

    /// The fuel and the wear of one race, which only a race that loads takes.
    static void ExpectCarUsed(bool used)
    {
        const cars::BoughtCar& car = Player().GetCars().GetCurrentCar();
        EXPECT_EQ(car.fuellAmount, used ? 90 : 100);
        EXPECT_EQ(car.tires.damage == StockCar().tires.damage, !used);
    }

    void OpenLobby() { Tap("Main_Multiplayer > quickRaceButton"); }

    /// As another game's lobby does.
    void PeerEnters(EntryKind kind)
    {
        peer->Enter(kind, "Party#1", CreateRoomOptions(core::MultiplayerMode::QUICK_RACE, 2));
    }

    void MeetAsMaster()
    {
        OpenLobby();
        PeerEnters(EntryKind::JoinRandomOrCreate);
        RunFrames(2);
    }

    void MeetAsGuest()
    {
        PeerEnters(EntryKind::Create);
        OpenLobby();
        RunFrames(2);
    }

    void PeerSends(MultiplayerEventCode code, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            peer->Send({.Event = rooms::Event{static_cast<int>(code), true}});
        }
        RunFrames(2);
    }

    /// The master's map, which the player's game follows once the race has been agreed.
    void PeerLoadsTheRace()
    {
        peer->Send({.LoadScene = rooms::SceneLoad{kMap}});
        RunUntil("the race scene", [] { return InRace(); });
    }

    /// What the game of a rival sends once the race scene is up: its car and the calls that come
    /// with it.
    void PeerSpawns(int number)
    {
        const cars::BoughtCar car = StockCar();
        peer->Send({.Spawn = rooms::Spawn{
                        .Path = fmt::format("Cars/Model/{}/{}", car.carClass, car.carName)}});
        for (const auto name : {rooms::CallName::IncrementPlayerSpawned,
                                rooms::CallName::SetOpponentVehicleController}) {
            peer->Send({.Call = rooms::RemoteCall{number, name, true, number}});
        }
        RunFrames(2);
    }

    static bool IsShown(std::string_view target) { return !support::FindItems(target).empty(); }

    static bool InRace()
    {
        if (engine::scenes::IsLoading()) return false;
        return std::ranges::any_of(RoomScenes(), [](const auto& map) {
            return map.second == engine::scenes::CurrentName();
        });
    }

    static bool InHub()
    {
        return !engine::scenes::IsLoading() &&
               engine::scenes::CurrentName() == core::SceneNames::MAIN_SCENE;
    }

    static constexpr int kMap = 6;
    std::optional<RoomPeer> peer;
};

TEST_F(QuickRaceTest, PeerMovesOnlyOnItsTurn)
{
    MeetAsMaster();
    PeerSends(MultiplayerEventCode::RaisedBet);
    PeerSends(MultiplayerEventCode::StartRace);
    Tap("Raise 200");
    PeerSends(MultiplayerEventCode::RaisedBet, 3);
    Tap("Call 400 & Race!");

    EXPECT_EQ(RaceBuilder::raceRewardsHolder.firstPlaceCoinsReward, 200 + 200 + 400 + 400);
    EXPECT_EQ(RaceBuilder::raceRewardsHolder.secondPlaceCoinsReward, 120);
    PeerSends(MultiplayerEventCode::LeaveQuickRace);
    EXPECT_EQ(Coins(), 300);
    EXPECT_TRUE(Shows(kStarting));
}

TEST_F(QuickRaceTest, LeavingPaysOnce)
{
    MeetAsGuest();
    const std::string rivalsRoom = Rooms().CurrentRoom()->name;
    PeerSends(MultiplayerEventCode::LeaveQuickRace, 3);
    PeerSends(MultiplayerEventCode::RaisedBet);
    EXPECT_EQ(Coins(), 900 + 100);
    EXPECT_TRUE(Shows(kSearching));

    // A rival who says that it leaves but keeps its seat, so that nobody else can come in, is left.
    RunSeconds(5);
    ASSERT_TRUE(Rooms().CurrentRoom());
    EXPECT_NE(Rooms().CurrentRoom()->name, rivalsRoom);
    EXPECT_EQ(peer->Take(&rooms::Notice::PlayerLeft).size(), 1);
    EXPECT_EQ(Coins(), 900 + 100);
    EXPECT_TRUE(Shows(kSearching));
}

// A rival who keeps the connection but makes no move counts, once its turn and some seconds for the
// network have passed, as one who left during the betting; the player looks for another rival.
TEST_F(QuickRaceTest, RivalWhoStallsTheBettingIsLeftWithHalfTheBank)
{
    struct Case {
        const char* name;
        bool playerIsMaster;  ///< And so moves first.
        float coinsWhileSearching;
    };
    for (const Case& test : {Case{"after the player's raise", true, 1000 - 100 - 200 + 400 / 2},
                             Case{"on the rival's first turn", false, 1000 - 100 + 200 / 2}}) {
        SCOPED_TRACE(test.name);
        Coins() = 1000;
        peer.emplace(PlayerProperties(StockCar(), 3));
        if (test.playerIsMaster) {
            MeetAsMaster();
            Tap("Raise 200");
        } else {
            MeetAsGuest();
        }
        const std::string rivalsRoom = Rooms().CurrentRoom()->name;
        // The rival's own turn is as long as the player's.
        RunSeconds(20);
        EXPECT_TRUE(Shows("Please wait for the opponent to place a bet..."));

        RunSeconds(5);
        EXPECT_TRUE(Shows(kSearching));
        EXPECT_EQ(Coins(), test.coinsWhileSearching);
        ASSERT_TRUE(Rooms().CurrentRoom());
        EXPECT_NE(Rooms().CurrentRoom()->name, rivalsRoom);
        EXPECT_EQ(peer->Take(&rooms::Notice::PlayerLeft).size(), 1);
        // The stall was paid for once; going back returns the entry alone.
        TapKey("Escape");
        RunSeconds(1);
        EXPECT_EQ(Coins(), test.coinsWhileSearching + 100);
    }
}

TEST_F(QuickRaceTest, MasterCannotLoadARaceThatWasNotAgreed)
{
    MeetAsGuest();
    peer->Send({.LoadScene = rooms::SceneLoad{6}});
    RunSeconds(1);
    EXPECT_EQ(engine::scenes::CurrentName(), core::SceneNames::MAIN_SCENE);
}

TEST_F(QuickRaceTest, BothTimersRunningOutStartOneRace)
{
    MeetAsGuest();
    PeerSends(MultiplayerEventCode::RaisedBet);
    Tap("leaveButton");
    RunSeconds(21);

    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(peer->Take(&rooms::Notice::Event).size(), 1);
    EXPECT_THAT(support::FindItems("LeaveQuickRaceMpPopup"), testing::IsEmpty());
    PeerLoadsTheRace();
    EXPECT_EQ(Fuel(), 90);
}

TEST_F(QuickRaceTest, ShortCallCountsInFullButComesBackAsPaid)
{
    Coins() = 550;
    MeetAsMaster();
    Tap("raiseButton");
    PeerSends(MultiplayerEventCode::RaisedBet);
    EXPECT_FALSE(support::PressPointOf("raiseButton"));
    Tap("raceButton");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(RaceBuilder::raceRewardsHolder.firstPlaceCoinsReward, 1200);

    // The server hears of the rival's closed connection on that connection, which nothing on the
    // player's own orders, so the race ends within some frames rather than a fixed number.
    peer.reset();
    RunUntil("the rival's leaving", [] { return !RaceBuilder::IsOnline(); });
    EXPECT_EQ(Coins(), 450);
    EXPECT_FALSE(RaceBuilder::IsOnline());
}

TEST_F(QuickRaceTest, MasterWhoNeverLoadsIsLeftWithTheWholeStake)
{
    MeetAsGuest();
    PeerSends(MultiplayerEventCode::RaisedBet);
    Tap("raceButton");
    RunSeconds(25);
    EXPECT_EQ(Coins(), 1000);
    ExpectCarUsed(false);
    EXPECT_FALSE(Rooms().CurrentRoom());
    EXPECT_TRUE(support::PressPointOf("Main_Multiplayer > quickRaceButton"));
}

TEST_F(QuickRaceTest, MastersStartCostsTheCarNothingUntilTheRaceLoads)
{
    MeetAsGuest();
    PeerSends(MultiplayerEventCode::StartRace);
    EXPECT_TRUE(Shows(kStarting));
    RunSeconds(10);
    ExpectCarUsed(false);
    PeerLoadsTheRace();
    ExpectCarUsed(true);
}

// The rival keeps its connection and says nothing more: the race is called off as if it had left.
TEST_F(QuickRaceTest, RivalWhoNeverStartsTheRaceHasItCalledOff)
{
    struct Case {
        const char* name;
        bool playerIsMaster;  ///< And so loads the map for both.
    };
    for (const Case& test :
         {Case{"a master who never spawns", false}, Case{"a guest who never counts down", true}}) {
        SCOPED_TRACE(test.name);
        Coins() = 1000;
        peer.emplace(PlayerProperties(StockCar(), 3));
        // Of the race's own time, that in which only the rival could move the start on (s).
        double waited = 0;
        if (test.playerIsMaster) {
            MeetAsMaster();
            const int number = peer->Take(&rooms::Notice::Joined).at(0).OwnNumber;
            Tap("raceButton");
            RunUntil("the race scene", [] { return InRace(); });
            const double loaded = engine::time::Now();
            PeerSpawns(number);
            RunUntil("the intro", [] { return !IsShown("WaitingForOpponents"); });
            waited = engine::time::Now() - loaded;
            RunUntil("the player's car at the line", [] {
                return race::RaceController::Required().CanSwitchToWaithToCountDownState(false);
            });
        } else {
            MeetAsGuest();
            PeerSends(MultiplayerEventCode::RaisedBet);
            Tap("raceButton");
            PeerLoadsTheRace();
        }
        ExpectCarUsed(true);

        // A slow side has its time, and no more.
        const double waitFrom = engine::time::Now();
        RunUntil(
            "the call-off", [] { return IsShown("OpponentLeft"); }, 60);
        waited += engine::time::Now() - waitFrom;
        EXPECT_NEAR(waited, 20, 0.5);
        RunUntil("the hub", [] { return InHub(); });
        EXPECT_EQ(Coins(), 1000);
        ExpectCarUsed(false);
        EXPECT_FALSE(RaceBuilder::IsOnline());
        Tap("onlineTab");
    }
}

TEST_F(QuickRaceTest, RivalGetsOneCarHoweverOftenItSpawns)
{
    MeetAsGuest();
    const int number = peer->Take(&rooms::Notice::Joined).at(0).OwnNumber;
    PeerSends(MultiplayerEventCode::StartRace);
    PeerLoadsTheRace();
    // Each new load lets the rival spawn again on the service.
    for (int i = 0; i < 4; ++i) {
        PeerSpawns(number);
        peer->Send({.LoadScene = rooms::SceneLoad{kMap}});
    }
    RunFrames(2);
    const race::InstantiateCar& spawner = race::InstantiateCar::Required();
    EXPECT_EQ(spawner.opponentSpawnpointTransform.GetComponentsInChildren<MultiplayerRPC>().size(),
              1);
    EXPECT_EQ(spawner.playerSpawned, 2);
}

TEST_F(QuickRaceTest, JoinThatIsAnsweredAfterGoingBackIsLeftForFree)
{
    PeerEnters(EntryKind::Create);
    float lowest = Coins();
    Rooms().joinedRoom.Add([&] { lowest = Coins(); });
    Press("Main_Multiplayer > quickRaceButton");
    Release();
    menu::MainTopBar::Get().OnBackButtonClicked();
    RunSeconds(1);

    EXPECT_EQ(peer->Take(&rooms::Notice::PlayerLeft).size(), 1);
    EXPECT_EQ(lowest, 1000);
    EXPECT_EQ(Coins(), 1000);
}

// A party's join is still on its way when the player opens the lobby. Whether it brings a hidden
// room or a failure, the lobby searches once it is answered, and finds the rival who waits.
TEST_F(QuickRaceTest, LobbyOpenedWhileAPartysJoinIsOnItsWaySearchesOnceItIsAnswered)
{
    rooms::RoomOptions hidden = CreateRoomOptions(kRoomSize);
    hidden.IsVisible = false;
    RoomPeer friendPeer(PlayerProperties(StockCar(), 3));
    friendPeer.Enter(EntryKind::Create, "Party#5555", hidden);
    PeerEnters(EntryKind::Create);

    for (const char* party : {"Party#5555", "Party#0000"}) {
        SCOPED_TRACE(party);
        Tap("Main_Multiplayer > friendsButton");
        Tap("joinTab");
        Tap("idInputField");
        Type(party);
        Network().Hold("rooms");
        Tap("joinButton");
        TapKey("Escape");
        OpenLobby();
        Network().Restore();
        RunSeconds(1);

        EXPECT_EQ(Coins(), 900);
        EXPECT_TRUE(Shows("Please wait for the opponent to place a bet..."));
        EXPECT_EQ(peer->Take(&rooms::Notice::PlayerEntered).size(), 1);
        menu::MainTopBar::Get().OnBackButtonClicked();
        RunSeconds(1);
        EXPECT_EQ(Coins(), 1000);
    }
}

TEST_F(QuickRaceTest, FailedJoinSaysWhyAndLeadsBackToTheTab)
{
    Press("Main_Multiplayer > quickRaceButton");
    Release();
    Rooms().entryFailed({{rooms::Problem::Full, "No seats"}, EntryKind::JoinRandomOrCreate});
    RunSeconds(1);

    EXPECT_TRUE(Shows("No seats"));
    EXPECT_TRUE(support::PressPointOf("Main_Multiplayer > quickRaceButton"));
    EXPECT_TRUE(support::PressPointOf("refillButton"));
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(QuickRaceTest, PeerWithoutACarIsNoOpponent)
{
    peer.emplace();
    MeetAsGuest();
    PeerSends(MultiplayerEventCode::StartRace);
    EXPECT_TRUE(Shows(kSearching));
}

TEST_F(QuickRaceTest, OpponentSeesTheCarAsItIsAtTheJoin)
{
    Player().GetCars().GetCurrentCar().carDesign.colorTrimOne = "#12AB34";
    MeetAsGuest();
    const auto entered = peer->Take(&rooms::Notice::PlayerEntered);
    EXPECT_EQ(ReadRival(entered.at(0)).value().racer.racerCar.carDesign.colorTrimOne, "#12AB34");
}

TEST_F(QuickRaceTest, AnotherTabHangsUpQuietlyAndASwipeBackAsksToConnect)
{
    Tap("raceTab");
    EXPECT_FALSE(Rooms().IsConnected());
    RunSeconds(1);
    Drag({1000, 360}, {300, 360});
    OpenLobby();
    Tap("ConnectToRealtimePopup > actionItem");
    OpenLobby();
    RunFrames(2);
    EXPECT_TRUE(Shows(kSearching));
}

TEST(RoomProtocol, RivalIsChecked)
{
    const auto read = [](const cars::BoughtCar& car, int rank) {
        return ReadRival({.Properties = PlayerProperties(car, rank)});
    };
    EXPECT_EQ(read(StockCar(), 5000).value().rank, 149);
    EXPECT_EQ(read(StockCar(), -1).value().rank, 0);

    const std::function<void(cars::BoughtCar&)> forgeries[] = {
        [](auto& car) { car.carName = static_cast<cars::CarName>(9999); },
        [](auto& car) { car.equippedEngine = 7; },
        [](auto& car) { car.GetGearboxSwap().finalDrive = 0; },
    };
    for (const auto& forge : forgeries) {
        cars::BoughtCar car = StockCar();
        forge(car);
        EXPECT_FALSE(read(car, 0));
    }

    for (const char* text : {"", "null", "{", "{}", "[1]"}) {
        rooms::Player player;
        player.Properties.Texts["Car"] = text;
        EXPECT_FALSE(ReadRival(player)) << text;
    }
}

TEST(RoomProtocol, MapIsAlwaysARaceMap)
{
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(CreateRoomOptions("QR", 2).Properties.Numbers.at("map"));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(6, 7, 8, 9));

    rooms::RoomOptions forged;
    forged.Properties.Numbers["map"] = 2;
    EXPECT_TRUE(RoomScenes().contains(MapOf(forged)));
}

}  // namespace
}  // namespace online
