/*
 * Drives cars through tagged trigger volumes and checks what their DetectPerformanceCollision
 * reports, and in which order. For races, Enter hands it callbacks that write to `heard` with the
 * side's name in front; the strip test skips Enter and listens to the detector's own events. A
 * track must be laid before its cars are spawned, and a car entered before it is launched. The
 * last test uses no volumes and looks at the car's body, smoke and motion instead.
 */
#include "cars/scene/detect_performance_collision.h"
#include "cars/scene/scene_car_test.h"
#include "engine/render/quality.h"

namespace cars {
namespace {

using testing::ElementsAre;

class TrackTest : public SceneCarTest {
protected:
    /// Enters a car in a race whose reports are written to `heard`.
    void Enter(VehicleController& vehicle, bool player)
    {
        const auto note = [this, player](std::string what) {
            return [=, this](auto...) { heard.push_back((player ? "player " : "rival ") + what); };
        };
        // The callbacks are told apart by their place alone, so these names must keep the order in
        // which InitializedForRace takes them.
        vehicle.Self().GetComponent<DetectPerformanceCollision>()->InitializedForRace(
            player, {note("train"), note("start"), note("finish"), note("60ft"), note("freeze"),
                     note("close")});
    }

    std::vector<std::string> heard;
};

TEST_F(TrackTest, TheCarThatLeadsByAMillimetreFinishesFirst)
{
    LayTrack("TriggerVolume { tag: 'Finish'; z: 100 }");
    // The player is spawned first in both turns, so the negative lead shows that the order comes
    // from the position at the line and not from the order in which the cars are handled.
    for (const float playerLead : {0.001f, -0.001f}) {
        heard.clear();
        for (const bool player : {true, false}) {
            VehicleController& vehicle = Spawn(player ? playerLead : 0);
            Enter(vehicle, player);
            Launch(vehicle);
        }
        RunUntil(
            "both finish", [&] { return heard.size() == 2; }, 20);
        EXPECT_EQ(heard[0], playerLead > 0 ? "player finish" : "rival finish");
    }
}

TEST_F(TrackTest, EachSideReportsItsOwnTagsOnceInTheOrderCrossed)
{
    // The volumes aren't listed in the order of crossing: the freeze at 12.001 must be heard
    // before the close at 12.002. The second 60ft, the hidden finish, the finish 40 to the side
    // and the tag Scenery must all stay silent. DeleteCar ends the run by making the car inactive.
    LayTrack(R"(
        TriggerVolume { tag: 'CloseToFinish'; z: 12.002 }
        TriggerVolume { tag: 'CloseToFinishFreze'; z: 12.001 }
        TriggerVolume { tag: '60ft'; z: 5; depth: 4 }
        TriggerVolume { tag: '60ft'; z: 8 }
        TriggerVolume { tag: 'Train'; z: 10 }
        TriggerVolume { tag: 'Finish'; z: 13; visible: false }
        TriggerVolume { tag: 'Finish'; z: 13; x: 40 }
        TriggerVolume { tag: 'Scenery'; z: 14 }
        TriggerVolume { tag: 'DeleteCar'; z: 15 })");
    for (const bool player : {true, false}) {
        VehicleController& vehicle = Spawn();
        Enter(vehicle, player);
        Launch(vehicle);
        RunUntil("the car is removed", [&] { return !vehicle.Self().ActiveSelf(); });
    }
    // The rival passes the same volumes but reports only the train; the 60ft, freeze and close
    // reports are the player's.
    EXPECT_THAT(heard, ElementsAre("player 60ft", "player train", "player freeze", "player close",
                                   "rival train"));
}

TEST_F(TrackTest, TheStartLineGivesEachCarItsOwnEngineBack)
{
    using race::RaceBuilder;
    LayTrack("TriggerVolume { tag: 'StopCars'; z: 2 }");
    // Both racers start from one and the same car, and the two powers set below are what tells
    // them apart.
    RaceBuilder::player.racerCar = RaceBuilder::opponent.emplace().racerCar =
        PrepareCar(kModel, {});
    RaceBuilder::player.racerCar.GetEngine().power = 111;
    RaceBuilder::opponent->racerCar.GetEngine().power = 222;
    for (const bool player : {true, false}) {
        VehicleController& vehicle = Spawn();
        Enter(vehicle, player);
        Launch(vehicle);
        RunSeconds(3);
        // The spawned model had its stock power until the start line, so 111 or 222 proves that
        // the engine was taken from the right racer.
        EXPECT_EQ(vehicle.Settings().engine.maxPower, player ? 111 : 222);
    }
    EXPECT_THAT(heard, ElementsAre("player start", "rival start"));
}

TEST_F(TrackTest, TheStripRecordsEachMarkerOnceAndEndsAtTheMileInEitherDirection)
{
    // The markers lie on the negative side because the car is turned round. The second 1/4 must
    // not be recorded again. DeleteCar stands before the mile and must not end the run, as this
    // car was never entered in a race.
    LayTrack(R"(
        component Marker: TriggerVolume {
            Script.type: 'TriggerVolume, SubPerfromanceHolder'
            property string type
        }
        Marker { tag: '1/4'; type: 'Quarter_Mile'; z: -10 }
        Marker { tag: '1/8'; type: 'Double_Quarter_Mile'; z: -12 }
        Marker { tag: '1/4'; type: 'Quarter_Mile'; z: -14 }
        TriggerVolume { tag: 'DeleteCar'; z: -16 }
        Marker { tag: '1mile'; type: 'One_Mile'; z: -18 })");
    VehicleController& vehicle = Spawn();
    vehicle.Node().SetEulerAngles({0, 180, 0});
    const auto detector = vehicle.Self().GetComponent<DetectPerformanceCollision>();
    detector->markerPassed.Add([&](CarPerformanceType type, auto, float kmh, auto) {
        heard.emplace_back(base::EnumName(type));
        EXPECT_GT(kmh, 15);
    });
    detector->mileFinished.Add([&] { heard.emplace_back("finished"); });
    Launch(vehicle);
    RunSeconds(6);
    EXPECT_THAT(heard, ElementsAre("Quarter_Mile", "Double_Quarter_Mile", "One_Mile", "finished"));
    // Launch had set the throttle to 1, so zero shows that the end of the mile lets go of it.
    EXPECT_EQ(vehicle.Input().throttle, 0);
}

TEST_F(TrackTest, ALaunchSquatsSmokesAndLeavesRubberAndMovesEvenlyBetweenSteps)
{
    engine::SetQuality({.level = engine::QualityLevel::High});
    VehicleController& vehicle = Spawn();
    // High power, a clutch that can hold it and drive at the rear alone are chosen to overwhelm
    // the tyres and lift the nose.
    vehicle.Tune([](vehicle::Settings& settings) {
        settings.engine.maxPower = 600;
        settings.clutch.slipTorque = 2000;
        settings.torqueBias = vehicle::kRearWheelDrive;
    });
    vehicle.Input().throttle = 1;
    RunSeconds(3);
    Launch(vehicle);
    RunSeconds(0.5f);
    EXPECT_LT(engine::Node(vehicle.Self().Find("Chassis")).EulerAngles().x, -0.5f);
    EXPECT_GT(vehicle.Self().Get<float>("tyreSmoke"), 0.3f);
    EXPECT_NE(vehicle.Self().Find("FL_WheelController").Get<float>("spin"), 0);
    // The car is one child of the bare track; the other two are the rubber it has left.
    EXPECT_EQ(track.Children().size(), 3u);

    // Frames that hold now one physics step and now two.
    SetFramesPerSecond(90);
    RunSeconds(3);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = NoseZ(vehicle);
        RunFrames();
        // Distance in a frame times 90 is the speed seen on screen. If the car were only drawn at
        // whole physics steps, a frame with two of them would seem twice as fast as a frame with
        // one.
        EXPECT_NEAR((NoseZ(vehicle) - before) * 90, vehicle.Simulation().Speed(), 0.3);
    }
    // The quality isn't part of the fixture, so the defaults are put back for later tests.
    engine::SetQuality({});
}

}  // namespace
}  // namespace cars
