#include <deque>

#include "server/fixture.h"
#include "services/backend/wire/rooms.h"
#include "support/server/event_loop.h"

namespace server {
namespace {

using namespace std::chrono_literals;
namespace rooms = services::rooms;
using rooms::CallName;
using rooms::EntryKind;
using rooms::Problem;

class Client {
public:
    Client(support::EventLoop& loop) : socket(loop.OpenSocket(rooms::kPath)), loop(loop)
    {
        socket.onMessage = [this](std::string_view text) {
            heard.push_back(*base::FromJson<rooms::Notice>(text));
        };
    }

    void Send(const rooms::Request& request) { socket.Send(base::ToJson(request, rooms::kStyle)); }

    /// The next notice, which has to be of the given kind.
    template <class Kind>
    Kind Next(std::optional<Kind> rooms::Notice::*kind)
    {
        if (!loop.RunUntil([this] { return !heard.empty() || !socket.isOpen; }) || heard.empty())
            throw std::runtime_error("no notice came");
        const rooms::Notice notice = std::move(heard.front());
        heard.pop_front();
        if (!(notice.*kind))
            throw std::runtime_error("unexpected " + base::ToJson(notice, rooms::kStyle));
        return *(notice.*kind);
    }

    rooms::Joined Enter(const rooms::Entry& entry)
    {
        Send({.Enter = entry});
        return Next(&rooms::Notice::Joined);
    }

    Problem FailToEnter(const rooms::Entry& entry)
    {
        Send({.Enter = entry});
        return Next(&rooms::Notice::EntryFailed).Code;
    }

    void Leave()
    {
        Send({.Leave = rooms::Nothing{}});
        Next(&rooms::Notice::Left);
        Next(&rooms::Notice::Ready);
    }

    bool IsDropped()
    {
        return loop.RunUntil([this] { return !socket.isOpen; });
    }

    support::AsyncSocket& socket;

private:
    support::EventLoop& loop;
    std::deque<rooms::Notice> heard;
};

class Rooms : public testing::Test {
protected:
    Client& Connect(const std::string& nickname, const std::string& version = "1")
    {
        if (!server) loop.emplace(server.emplace(settings).URL());
        Client& client = clients.emplace_back(*loop);
        client.Send({.Hello = rooms::Hello{"holeshot", version, "", nickname}});
        client.Next(&rooms::Notice::Ready);
        return client;
    }

    /// A master and a guest in a room of their own.
    std::pair<Client&, Client&> Pair(const rooms::RoomOptions& options = {})
    {
        Client& master = Connect("master");
        Client& guest = Connect("guest");
        room = fmt::format("Party#{}", clients.size());
        master.Enter({EntryKind::Create, room, options});
        guest.Enter({EntryKind::Join, room});
        master.Next(&rooms::Notice::PlayerEntered);
        return {master, guest};
    }

    Settings settings{.listen = {.threads = 2}};
    std::optional<Server> server;
    std::optional<support::EventLoop> loop;
    std::deque<Client> clients;
    std::string room;
};

const rooms::Request kSpawn{.Spawn = rooms::Spawn{"Cars/Model/A/B_Divo", {1, 0, 2}}};

TEST_F(Rooms, PlayersMeetWithTheirPropertiesAndTheMastershipPassesOn)
{
    Client &ada = Connect("Ada"), &bob = Connect("Bob"), &cy = Connect("Cy");
    const std::string car(64 << 10, '"');
    ada.Send({.ChangePlayer = {{.Properties = {{{"Car", car}}, {{"Rn", 7}}}}}});
    const auto created =
        ada.Enter({EntryKind::Create, "Party", {.Properties = {.Numbers = {{"map", 8}}}}});
    EXPECT_TRUE(created.WasCreated);

    EXPECT_EQ(bob.FailToEnter({EntryKind::Create, "Party"}), Problem::NameTaken);
    EXPECT_EQ(bob.FailToEnter({EntryKind::Join, "Other"}), Problem::NotFound);
    EXPECT_EQ(Connect("Old", "0").FailToEnter({EntryKind::Join, "Party"}), Problem::NotFound);
    const auto joined = bob.Enter({EntryKind::Join, "Party"});
    EXPECT_EQ(std::tuple(joined.WasCreated, joined.MasterNumber,
                         joined.Options.Properties.Numbers.at("map")),
              std::tuple(false, created.OwnNumber, 8));
    EXPECT_TRUE(joined.Players.at(0).Properties.Texts.at("Car") == car);
    EXPECT_EQ(ada.Next(&rooms::Notice::PlayerEntered).Nickname, "Bob");
    EXPECT_EQ(cy.FailToEnter({EntryKind::Join, "Party"}), Problem::Full);

    ada.Send({.ChangePlayer = {{.Properties = {.Numbers = {{"Rn", 8}}}}}});
    ada.Send({.ChangeRoom = {{.IsOpen = false}}});
    ada.Send({.Event = {{.Code = 1, .Flag = true, .Sender = 99}}});
    ada.Leave();
    EXPECT_EQ(bob.Next(&rooms::Notice::PlayerChanged).Properties.Texts.size(), 1u);
    bob.Next(&rooms::Notice::RoomChanged);
    EXPECT_EQ(bob.Next(&rooms::Notice::Event), (rooms::Event{1, true, created.OwnNumber}));
    EXPECT_EQ(bob.Next(&rooms::Notice::PlayerLeft).MasterNumber, joined.OwnNumber);
    EXPECT_EQ(cy.FailToEnter({EntryKind::Join, "Party"}), Problem::Closed);

    bob.Leave();
    EXPECT_EQ(cy.FailToEnter({EntryKind::Join, "Party"}), Problem::NotFound);
}

TEST_F(Rooms, RandomJoinsAtOnceFillEveryRoomAndSpareTheHidden)
{
    Connect("host").Enter({EntryKind::Create, "Party#1", {.IsVisible = false}});
    std::vector<Client*> seekers;
    for (int i = 0; i < 40; ++i) {
        seekers.push_back(&Connect("seeker"));
    }
    for (Client* seeker : seekers) {
        seeker->Send({.Enter = {{EntryKind::JoinRandomOrCreate, "Party#1"}}});
    }
    std::map<std::string, int> seated;
    for (Client* seeker : seekers) {
        ++seated[seeker->Next(&rooms::Notice::Joined).Name];
    }
    EXPECT_EQ(seated.size(), 20u);
    EXPECT_THAT(seated, testing::Each(testing::Pair(testing::Ne("Party#1"), 2)));
    Connect("friend").Enter({EntryKind::Join, "Party#1"});
}

TEST_F(Rooms, OnlyWhatThePlayerMaySendIsRelayed)
{
    auto [master, guest] = Pair();
    Client& outsider = Connect("outsider");
    outsider.Send({.Event = rooms::Event{}});
    outsider.Next(&rooms::Notice::Refused);

    const auto refuse = [&client = guest](const rooms::Request& request) {
        client.Send(request);
        client.Next(&rooms::Notice::Refused);
    };
    refuse({.LoadScene = {{6}}});
    refuse({.Event = {{3}}});
    refuse({.Call = {{2, CallName::ShiftGear}}});
    refuse({.ChangePlayer = {{.Properties = {{{"Car", std::string(70 << 10, 'x')}}}}}});
    for (const char* path :
         {"Popups/Shop", "Cars/Model/../Boot", "Cars/Model/A", "Cars/Model/A/B/C"}) {
        refuse({.Spawn = {{path}}});
    }
    guest.Send(kSpawn);
    refuse(kSpawn);
    refuse({.Call = {{1, CallName::ShiftGear}}});
    refuse({.Call = {{2, CallName{42}}}});
    guest.Send({.Call = {{2, CallName::StartNos}}});

    EXPECT_EQ(master.Next(&rooms::Notice::Spawn).Sender, 2);
    EXPECT_EQ(master.Next(&rooms::Notice::Call).Name, CallName::StartNos);
}

TEST_F(Rooms, OnlyTheMasterClosesOrHidesTheRoom)
{
    auto [master, guest] = Pair({.Size = 4});
    for (const rooms::RoomChange& change :
         {rooms::RoomChange{.IsOpen = false}, rooms::RoomChange{.IsVisible = false}}) {
        guest.Send({.ChangeRoom = change});
        guest.Next(&rooms::Notice::Refused);
    }
    const auto found = Connect("seeker").Enter({EntryKind::JoinRandomOrCreate, "Elsewhere"});
    EXPECT_EQ(found.Name, room);
    master.Next(&rooms::Notice::PlayerEntered);
    guest.Next(&rooms::Notice::PlayerEntered);

    master.Send({.ChangeRoom = {{.IsOpen = false}}});
    EXPECT_EQ(guest.Next(&rooms::Notice::RoomChanged).IsOpen, false);
    EXPECT_EQ(Connect("late").FailToEnter({EntryKind::Join, room}), Problem::Closed);
}

TEST_F(Rooms, ALateJoinerGetsTheSceneTheCarsAndTheBufferedCalls)
{
    for (const bool keepsCache : {true, false}) {
        auto [master, guest] = Pair({.KeepsCache = keepsCache});
        master.Send(kSpawn);
        master.Send({.LoadScene = {{7}}});
        master.Send(kSpawn);
        master.Send({.Call = {{1, CallName::ShiftGear}}});
        master.Send({.Call = {{1, CallName::StartCinematic, true}}});
        master.Leave();

        Client& late = Connect("late");
        late.Enter({EntryKind::Join, room});
        EXPECT_EQ(late.Next(&rooms::Notice::LoadScene).BuildIndex, 7);
        if (keepsCache) {
            EXPECT_EQ(late.Next(&rooms::Notice::Spawn).Position[2], 2);
            EXPECT_EQ(late.Next(&rooms::Notice::Call).Name, CallName::StartCinematic);
        }
        late.Leave();
    }
}

TEST_F(Rooms, AClientThatDiesOrMisbehavesLeavesItsRoom)
{
    const std::vector<std::function<void(Client&)>> ends{
        [](Client& client) { client.socket.Abort(); },
        [](Client& client) { client.socket.Send("{"); },
        [](Client& client) { client.Send({}); },
        [](Client& client) { client.Send({.Hello = rooms::Hello{}}); },
        [](Client& client) { client.Send({.ChangePlayer = {{std::string(200 << 10, 'x')}}}); },
        [](Client& client) {
            for (int i = 0; i < 5000; ++i) {
                client.Send({.LoadScene = rooms::SceneLoad{}});
            }
        }};
    for (const auto& end : ends) {
        auto [master, guest] = Pair();
        end(guest);
        EXPECT_EQ(master.Next(&rooms::Notice::PlayerLeft).Number, 2);
        EXPECT_TRUE(guest.IsDropped());
    }
}

TEST_F(Rooms, ASilentPeerTimesOutWhileOneThatAnswersPingsStays)
{
    settings.rooms.socket.silence = 3s;
    auto [master, guest] = Pair();
    guest.socket.StopReading();
    master.Send({.Event = rooms::Event{}});
    master.Next(&rooms::Notice::PlayerLeft);
    loop->RunUntil([] { return false; }, 1s);
    master.Leave();
}

TEST_F(Rooms, AClientThatDoesNotReadIsDropped)
{
    settings.rooms.burst = 1e9;
    settings.rooms.socket.silence = 1h;
    auto [master, guest] = Pair();
    guest.socket.StopReading();
    for (int i = 0; i < 400; ++i) {
        master.Send({.ChangePlayer = {{.Properties = {{{"Car", std::string(64 << 10, 'x')}}}}}});
    }
    master.Next(&rooms::Notice::PlayerLeft);
}

}  // namespace
}  // namespace server
