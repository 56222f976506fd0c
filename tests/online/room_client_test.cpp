/*
 * Checks what the game's room client reports, and in which order, while other clients act on the
 * same service. The fixture turns each callback into a word in one list and connects; a test then
 * alternates between acting and reading that list, which empties it, so each expectation builds on
 * the one before. The last two tests drive a bare link instead, which must end by itself when
 * either side falls silent.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "engine/scene/scenes.h"
#include "online/room_peer.h"
#include "server/server.h"
#include "support/game_test.h"

namespace online {
namespace {

using namespace std::chrono_literals;
using rooms::CallName;
using rooms::EntryKind;
using services::Rooms;
using testing::ElementsAre;
using testing::IsEmpty;

class RoomClientTest : public support::GameTest {
protected:
    RoomClientTest()
    {
        rooms::RoomClient& client = Rooms();
        const auto note = [this](auto& event, const char* name) {
            event.Add([this, name](const auto&...) { heard.push_back(name); });
        };
        note(client.connected, "connected");
        note(client.connectedToMaster, "master");
        note(client.createdRoom, "created");
        note(client.joinedRoom, "joined");
        note(client.leftRoom, "left");
        note(client.playerEntered, "player entered");
        note(client.playerLeft, "player left");
        note(client.eventReceived, "event");
        note(client.spawned, "spawned");
        note(client.called, "called");
        client.entryFailed.Add([this](const rooms::EntryFailure& failure) {
            heard.push_back(fmt::format("{} {}", failure.Kind, failure.Code));
        });
        client.disconnected.Add([this](rooms::DisconnectCause cause) {
            heard.push_back(cause == rooms::DisconnectCause::Failure ? "failure" : "hung up");
        });
        client.Connect();
        EXPECT_THAT(Heard(), ElementsAre("connected", "master"));
    }

    std::vector<std::string> Heard()
    {
        // Two frames let replies arrive, and the exchange empties the list, so a call returns only
        // what came since the last one.
        RunFrames(2);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(RoomClientTest, PartyIsMadeFoundByNameAndLeft)
{
    EXPECT_TRUE(Rooms().CreateRoom("Party#1", {}));
    EXPECT_FALSE(Rooms().JoinRoom("Party#2"));
    EXPECT_THAT(Heard(), ElementsAre("created", "joined"));
    // Random entry passes over a hidden room, so the stranger makes its own and nobody is heard
    // entering; the name still lets the invited peer in.
    Rooms().SetRoomVisible(false);

    RoomPeer stranger;
    RoomPeer invited;
    stranger.Enter(EntryKind::JoinRandomOrCreate);
    EXPECT_THAT(Heard(), IsEmpty());
    invited.Enter(EntryKind::Join);
    EXPECT_THAT(Heard(), ElementsAre("player entered"));
    EXPECT_TRUE(Rooms().IsMaster());

    // What is sent to a leaver no longer counts, and connecting meanwhile does no harm.
    invited.Send({.Event = rooms::Event{}});
    Rooms().LeaveRoom();
    EXPECT_FALSE(Rooms().IsReady());
    Rooms().Connect();
    EXPECT_THAT(Heard(), ElementsAre("left", "master"));

    // The invited peer has kept the room alive, so its name is taken, and the client comes back as
    // a guest rather than as master.
    Rooms().CreateRoom("Party#1", {});
    EXPECT_THAT(Heard(), ElementsAre("Create NameTaken"));
    Rooms().JoinRoom("Party#2");
    EXPECT_THAT(Heard(), ElementsAre("Join NotFound"));
    Rooms().JoinRoom("Party#1");
    EXPECT_THAT(Heard(), ElementsAre("joined"));
    EXPECT_FALSE(Rooms().IsMaster());

    // Drops what the peer has received so far, so the count below covers only the event raised
    // just before hanging up, which must still go out.
    invited.Take(&rooms::Notice::Event);
    Rooms().RaiseEvent(1);
    Rooms().Disconnect();
    Rooms().Disconnect();
    EXPECT_THAT(Heard(), ElementsAre("hung up"));
    EXPECT_EQ(invited.Take(&rooms::Notice::Event).size(), 1);
}

TEST_F(RoomClientTest, WhatFollowsASceneLoadWaitsForTheScene)
{
    Rooms().settings.scenes = {{1, "Boot"}};
    Rooms().syncsScenes = true;
    {
        // The peer's link dies with this scope, so its leaving queues up behind the load, the
        // spawn and the call, and is heard last.
        RoomPeer master;
        master.Enter(EntryKind::Create);
        Rooms().JoinRoom("Party#1");
        master.Send({.LoadScene = rooms::SceneLoad{1}});
        master.Send({.Spawn = rooms::Spawn{"Cars/Model/Class_I/M_MX5o"}});
        master.Send({.Call = rooms::RemoteCall{1, CallName::IncrementPlayerSpawned, true}});
    }
    EXPECT_THAT(Heard(), ElementsAre("joined"));
    ASSERT_TRUE(engine::scenes::IsLoading());

    RunUntil("the scene", [] { return !engine::scenes::IsLoading(); });
    EXPECT_THAT(Heard(), ElementsAre("spawned", "called", "player left"));
    EXPECT_TRUE(Rooms().IsMaster());
}

class LinkTest : public support::GameTest {
protected:
    static bool EndsByItself(rooms::Link& link, std::chrono::milliseconds pause)
    {
        // The pause sets how attentive the game appears, as Take is called once after each; the
        // limit makes a link that never ends fail the test instead of hanging it.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(pause);
            if (link.Take().failure) return true;
        }
        return false;
    }
};

TEST_F(LinkTest, GivesUpOnAServerThatSaysNothing)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Without a bind, listen picks a free port, which getsockname reads back. Nothing accepts, yet
    // the backlog lets the connection open, so the server is there but silent.
    ASSERT_EQ(listen(listener, 1), 0);
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    const auto link = rooms::OpenWebSocketLink(
        {fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)), 100ms});
    EXPECT_TRUE(EndsByItself(*link, 5ms));
    close(listener);
}

TEST_F(LinkTest, HangsUpForAGameThatHasStopped)
{
    // Pauses of 300ms are six times the neglect allowed but well within the 2s of silence, so it
    // is the neglect that ends the link.
    const auto link = rooms::OpenWebSocketLink(
        {.serverURL = BuiltInServer().URL(), .silence = 2s, .neglect = 50ms});
    link->Send(base::ToJson(rooms::Request{.Hello = rooms::Hello{}}, rooms::kStyle));
    EXPECT_TRUE(EndsByItself(*link, 300ms));
}

}  // namespace
}  // namespace online
