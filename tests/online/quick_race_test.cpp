#include <set>

#include "core/model/cars.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "engine/scene/scenes.h"
#include "menu/bars/main_top_bar.h"
#include "online/model/room_protocol.h"
#include "online/online_tab_test.h"
#include "online/room_peer.h"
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

    void OpenLobby() { Tap("Main_Multiplayer > quickRaceButton"); }

    void MeetAsMaster()
    {
        OpenLobby();
        peer->Enter(EntryKind::JoinRandomOrCreate);
        RunFrames(2);
    }

    void MeetAsGuest()
    {
        peer->Enter(EntryKind::Create);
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
    PeerSends(MultiplayerEventCode::LeaveQuickRace, 3);
    PeerSends(MultiplayerEventCode::RaisedBet);
    EXPECT_EQ(Coins(), 900 + 100);
    EXPECT_TRUE(Shows(kSearching));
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
    EXPECT_EQ(Fuel(), 90);
    EXPECT_EQ(peer->Take(&rooms::Notice::Event).size(), 1);
    EXPECT_THAT(support::FindItems("LeaveQuickRaceMpPopup"), testing::IsEmpty());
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
    EXPECT_FALSE(Rooms().CurrentRoom());
    EXPECT_TRUE(support::PressPointOf("Main_Multiplayer > quickRaceButton"));
}

TEST_F(QuickRaceTest, JoinThatIsAnsweredAfterGoingBackIsLeftForFree)
{
    peer->Enter(EntryKind::Create);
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
    Player().GetCars().GetCurrentCar().year = 1234;
    MeetAsGuest();
    const auto entered = peer->Take(&rooms::Notice::PlayerEntered);
    EXPECT_EQ(ReadRival(entered.at(0)).value().racer.racerCar.year, 1234);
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
        [](auto& car) { car.points = INT_MAX; },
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
