#include <algorithm>
#include <cctype>
#include <set>

#include "core/model/cars.h"
#include "core/model/race_options.h"
#include "core/model/scene_names.h"
#include "core/player/player_manager.h"
#include "modes/model/rewards/race_rewards_holder.h"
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

constexpr std::string_view kWaiting = "We are waiting for your friend to join...";
constexpr std::string_view kStarting = "Starting the race...";

rooms::RoomOptions PartyOptions()
{
    rooms::RoomOptions options = CreateRoomOptions(kRoomSize);
    options.IsVisible = false;
    return options;
}

/// The player on the tabs of the friend parties, and a friend who need not keep to the rules.
class FriendPartyTest : public OnlineTabTest {
protected:
    FriendPartyTest()
    {
        EnterOnlineTab();
        Tap("Main_Multiplayer > friendsButton");
        friendPeer.emplace(PlayerProperties(StockCar(), 3));
    }

    /// The friend makes a party, and the player joins it by its id.
    void JoinFriendsParty()
    {
        friendPeer->Enter(EntryKind::Create, "Party#5555", PartyOptions());
        Tap("joinTab");
        Tap("idInputField");
        Type("Party#5555");
        Tap("joinButton");
        RunFrames(2);
    }

    void FriendSendsStart()
    {
        friendPeer->Send(
            {.Event = rooms::Event{static_cast<int>(MultiplayerEventCode::StartRace), false}});
        RunFrames(2);
    }

    /// The events that the friend has received, as their contents.
    std::vector<std::optional<bool>> FriendsEvents()
    {
        std::vector<std::optional<bool>> flags;
        for (const rooms::Event& event : friendPeer->Take(&rooms::Notice::Event)) {
            EXPECT_EQ(event.Code, static_cast<int>(MultiplayerEventCode::StartRace));
            flags.push_back(event.Flag);
        }
        return flags;
    }

    void ExpectRacePrepared()
    {
        EXPECT_EQ(RaceBuilder::gameType, core::GameType::QuickRaceMp);
        EXPECT_EQ(RaceBuilder::raceLength, core::RaceLength::Double_Quarter_Mile);
        EXPECT_EQ(RaceBuilder::opponent->racerName, "Peer");
        // The quick race's own purse, drawn afresh, with no bank in it.
        const modes::RaceRewardsHolder& rewards = RaceBuilder::raceRewardsHolder;
        EXPECT_GT(rewards.secondPlaceCoinsReward, 0);
        EXPECT_GT(rewards.firstPlaceCoinsReward, rewards.secondPlaceCoinsReward);
    }

    /// The fuel, the wear and the quest count of a race, which only a race that loads takes.
    void ExpectEntryTaken(bool taken)
    {
        const cars::BoughtCar& car = Player().GetCars().GetCurrentCar();
        EXPECT_EQ(car.fuellAmount, taken ? 90 : 100);
        EXPECT_EQ(car.tires.damage == StockCar().tires.damage, !taken);
        EXPECT_EQ(Player().GetJobsDataPlayer(menu::JobsType::RaceYourFriend).progress, taken);
    }

    std::optional<RoomPeer> friendPeer;
};

TEST(RoomProtocol, FriendPartyNameIsPartyAndFourDigits)
{
    std::set<int> drawn;
    for (int i = 0; i < 200'000; ++i) {
        const std::string name = DrawFriendPartyName();
        ASSERT_EQ(name.size(), 10) << name;
        ASSERT_TRUE(name.starts_with("Party#")) << name;
        ASSERT_TRUE(std::ranges::all_of(name.substr(6), ::isdigit)) << name;
        drawn.insert(std::stoi(name.substr(6)));
    }
    EXPECT_EQ(*drawn.begin(), 1000);
    EXPECT_EQ(*drawn.rbegin(), 9998);
}

TEST_F(FriendPartyTest, JoinButtonWaitsForAnId)
{
    Tap("joinTab");
    EXPECT_FALSE(support::PressPointOf("joinButton"));
    Tap("idInputField");
    Type("Party#1234");
    EXPECT_TRUE(support::PressPointOf("joinButton"));
    Type("");
    EXPECT_FALSE(support::PressPointOf("joinButton"));
}

TEST_F(FriendPartyTest, RandomJoinCannotFindTheParty)
{
    Tap("createButton");
    RunFrames(2);
    ASSERT_TRUE(Rooms().CurrentRoom());
    const std::string party = Rooms().CurrentRoom()->name;
    EXPECT_TRUE(Shows(kWaiting));
    EXPECT_TRUE(Shows(party));

    RoomPeer stranger(PlayerProperties(StockCar(), 3));
    stranger.Enter(EntryKind::JoinRandomOrCreate, party,
                   CreateRoomOptions(core::MultiplayerMode::QUICK_RACE, kRoomSize));
    RunFrames(2);
    const auto strangersRoom = stranger.Take(&rooms::Notice::Joined);
    ASSERT_EQ(strangersRoom.size(), 1);
    EXPECT_TRUE(strangersRoom[0].WasCreated);
    EXPECT_NE(strangersRoom[0].Name, party);
    EXPECT_TRUE(Shows(kWaiting));

    // The friend who knows the id gets in, and the master starts once told to.
    friendPeer->Enter(EntryKind::Join, party);
    RunFrames(2);
    EXPECT_TRUE(Shows(kStarting));
    EXPECT_THAT(FriendsEvents(), testing::ElementsAre(false));
    FriendSendsStart();
    ExpectRacePrepared();
    ExpectEntryTaken(false);
    RunSeconds(1.5);
    EXPECT_EQ(friendPeer->Take(&rooms::Notice::LoadScene).size(), 1);
    ExpectEntryTaken(true);
}

TEST_F(FriendPartyTest, JoinerStartsAtOnceAndLeavesTheLoadToTheMaster)
{
    JoinFriendsParty();

    EXPECT_TRUE(Shows(kStarting));
    EXPECT_TRUE(Shows("Peer"));
    EXPECT_THAT(FriendsEvents(), testing::ElementsAre(false));
    FriendSendsStart();
    ExpectRacePrepared();
    EXPECT_FALSE(Rooms().IsMaster());
    EXPECT_TRUE(Rooms().syncsScenes);
}

TEST_F(FriendPartyTest, MasterWhoNeverLoadsSendsTheJoinerBack)
{
    JoinFriendsParty();
    FriendSendsStart();
    RunSeconds(21);

    ExpectEntryTaken(false);
    EXPECT_FALSE(Rooms().CurrentRoom());
    EXPECT_FALSE(Rooms().syncsScenes);
    EXPECT_FALSE(RaceBuilder::IsOnline());
    EXPECT_TRUE(support::PressPointOf("Main_Multiplayer > friendsButton"));
}

TEST_F(FriendPartyTest, JoinFindsNothingButAParty)
{
    // A stranger's quick race goes by the same kind of name.
    friendPeer->Enter(EntryKind::Create, "Party#7777",
                      CreateRoomOptions(core::MultiplayerMode::QUICK_RACE, kRoomSize));
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Party#0000", "There is no room with this id"},
        {"Party#7777", "There is no party with this id"},
    };
    Tap("joinTab");
    for (const auto& [id, message] : cases) {
        Tap("idInputField");
        Type(id);
        Tap("joinButton");
        RunFrames(4);
        EXPECT_TRUE(Shows(message)) << id;
        RunSeconds(5);  // Until the toast has gone.
        EXPECT_TRUE(support::PressPointOf("joinButton")) << id;
        EXPECT_FALSE(Rooms().CurrentRoom()) << id;
        EXPECT_FALSE(Shows(kStarting)) << id;
    }
    EXPECT_THAT(friendPeer->Take(&rooms::Notice::Event), testing::IsEmpty());
}

TEST_F(FriendPartyTest, FriendWhoLeavesFreesTheSeatAgain)
{
    Tap("createButton");
    RunFrames(2);
    friendPeer->Enter(EntryKind::Join, Rooms().CurrentRoom()->name);
    RunFrames(2);
    // The server hears of the friend's closed connection on that connection, which nothing on the
    // player's own orders, so the seat frees within some frames rather than a fixed number.
    friendPeer.reset();
    RunUntil("the friend's seat to be free", [&] { return Shows(kWaiting); });
    EXPECT_FALSE(RaceBuilder::IsOnline());
}

}  // namespace
}  // namespace online
