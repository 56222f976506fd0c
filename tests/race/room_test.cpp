/*
 * Runs a two-player quick race with nitro in which the test plays the remote side. ScriptedRoom
 * stands in for the network: it counts the shifts and nitros the local car sends, while the tests
 * call the race controller directly for what the rival does. OtherCarArrives has to come before
 * anything that concerns the rival, since it spawns that car and hands it to the race.
 */
#include "core/model/race_options.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "race/control/instantiate_car.h"
#include "race/control/race_room.h"
#include "race/race_fixture.h"

namespace race {
namespace {

/// A room whose other side is the test.
class ScriptedRoom : public RaceRoom {
public:
    int PlayerCount() const override { return players; }
    bool IsMaster() const override { return true; }

    engine::Object InstantiateOwnCar(std::string_view path, const engine::Object& parent) override
    {
        // Counted here for the player's own car; OtherCarArrives does the same for the rival,
        // which makes two.
        ++InstantiateCar::Required().playerSpawned;
        return engine::Template::Load(path).Instantiate(parent);
    }

    void SendStartCinematicRPC() override
    {
        RaceController::Required().StartCinematicForMultiplayer();
    }
    // Does nothing, so the countdown waits until a test asks for it with
    // StartCoundDownForMultiplayer.
    void SendStartCoundDownRPC() override {}
    void SendShiftGearRPC() override { ++shiftsSent; }
    void SendNosRPC() override { ++nitrosSent; }

    int players = 2;
    int shiftsSent = 0;
    int nitrosSent = 0;
};

class RoomTest : public RaceFixture {
protected:
    RoomTest() { Start({.mode = core::GameType::QuickRaceMp, .nitro = true}); }

    void OtherCarArrives()
    {
        InstantiateCar& spawner = InstantiateCar::Required();
        ++spawner.playerSpawned;
        Race().SetMultiplayerOpponent(
            *engine::Template::Load("Cars/Model/M_MX5o")
                 .Instantiate<cars::VehicleController>(spawner.opponentSpawnpointTransform));
        Await("RivalsData");
    }

    // Member initializers run before the constructor's body, so the room already exists when Start
    // begins the race.
    engine::Ref<ScriptedRoom> room =
        Instantiate("import QtQuick; Item {}").AddComponent<ScriptedRoom>();
};

TEST_F(RoomTest, RemoteCarObeysOnlyItsCallsAndOutlastsItsDriver)
{
    RunSeconds(3);
    EXPECT_TRUE(IsShown("WaitingForOpponents"));
    OtherCarArrives();
    EXPECT_FALSE(IsShown("pauseButton"));

    RunUntil("the intro's end", [] { return Race().CanSwitchToWaithToCountDownState(true); });
    Race().StartCoundDownForMultiplayer();
    Await("accelerationButton");
    TapKey("Control");
    EXPECT_FALSE(IsShown("FailStart"));

    DriveUntil([] { return Race().RaceTimeAfterCountDown() > 6; });
    EXPECT_EQ(Rival().Gear(), 1);
    EXPECT_FALSE(Rival().input.boost);
    // The car drives off in first gear and each shift up is sent once: in gear 4, three have been
    // sent.
    EXPECT_EQ(room->shiftsSent, Car().Gear() - 1);
    EXPECT_EQ(room->nitrosSent, 1);

    // Calls that arrive together all count.
    Race().ShiftGearForMultiplayer();
    Race().ShiftGearForMultiplayer();
    Race().StartNosForMultiplayer();
    RunFrames(3);
    EXPECT_EQ(Rival().Gear(), 3);
    EXPECT_TRUE(Rival().input.boost);

    Race().HandlerOpponentLeft();
    DriveToResult();
    Tap("nextButton");
    EXPECT_TRUE(IsShown("TopWin"));
    EXPECT_FALSE(IsShown("doubleCoinsButton"));
}

TEST_F(RoomTest, RemoteCarKeepsItsTimingWhenItsDriverIsAhead)
{
    // Asked for while the cars still roll, the countdown waits for them.
    OtherCarArrives();
    Race().StartCoundDownForMultiplayer();
    EXPECT_FALSE(IsShown("accelerationButton"));

    // Both calls come in 5 s after the countdown was asked for, before the local race runs. They
    // must be held back, leaving the rival in gear 0 without boost, and take effect when the local
    // countdown clock reaches about 5 s.
    constexpr float kShiftTime = 5;
    RunSeconds(kShiftTime);
    ASSERT_FALSE(Race().IsRunning());
    Race().ShiftGearForMultiplayer();
    Race().StartNosForMultiplayer();
    RunFrames(2);
    EXPECT_EQ(Rival().Gear(), 0);
    EXPECT_FALSE(Rival().input.boost);

    RunUntil("the shift", [] { return Rival().Gear() == 2; });
    EXPECT_NEAR(Race().RaceTimeStartingCountDown(), kShiftTime, 0.1f);
}

TEST_F(RoomTest, EmptyRoomSendsThePlayerHome)
{
    room->players = 1;
    Await("OpponentLeft");
    RunUntil("the hub",
             [] { return engine::scenes::CurrentName() == core::SceneNames::MAIN_SCENE; });
}

TEST_F(RoomTest, LeavingDuringTheCountdownStopsIt)
{
    OtherCarArrives();
    Race().StartCoundDownForMultiplayer();
    Await("accelerationButton");
    // The rival leaves 2.5 s after the pedal appears, and 3.3 s after it the race must still not
    // be running.
    RunSeconds(2.5f);
    Race().HandlerOpponentLeft();
    RunSeconds(0.8f);
    EXPECT_FALSE(Race().IsRunning());
}

}  // namespace
}  // namespace race
