/*
 * Checks a prize wheel, a car that steers itself along a path and a helper for filming cars. The
 * prize lookup is called directly. The other tests build a small scene from a QML string, take the
 * script component out of it, then advance the game by frames or seconds and read the state the
 * script leaves behind. The wheel and filming fixtures build their scene in the constructor, while
 * the path tests call Drive first, because the list of waypoints differs from test to test.
 */
#include "cars/scene/vehicle_controller.h"
#include "support/game_test.h"
#include "tools/scenes/follow_path.h"
#include "tools/scenes/lucky_wheel_manager.h"
#include "tools/scenes/video_manager.h"

namespace tools {
namespace {

TEST(SpinWheel, ReadsTheSectorUnderThePointerAndSetsTheWheelOntoItsMiddle)
{
    struct Case {
        float angle;
        WheelPrize prize;
    };
    for (const Case& c : std::initializer_list<Case>{{10, {100, 0}},
                                                     {22, {100, 0}},
                                                     {22.5f, {200, 45}},
                                                     {67, {200, 45}},
                                                     {67.5f, {300, 90}},
                                                     {180, {500, 180}},
                                                     {292.5f, {800, 315}},
                                                     {337, {800, 315}},
                                                     {337.5f, {100, 0}},
                                                     {359.9f, {100, 0}}}) {
        EXPECT_EQ(PrizeAt(c.angle), c.prize) << c.angle;
    }
}

class SpinWheelScene : public support::GameTest {
protected:
    SpinWheelScene()
    {
        const engine::Object root = Instantiate(R"(
            import QtQuick
            import Kit
            Item {
                Script.type: "LuckyWheelManager"
                property real rotatePower: 2600
                property real stopPower: 320
                property real inertia: 1
                Item { id: wheel }
                Label { id: prizeText; text: "-" }
            })");
        wheel = root.GetComponent<LuckyWheelManager>().Get();
    }

    LuckyWheelManager* wheel = nullptr;
};

TEST_F(SpinWheelScene, ASpinSlowsToAStandstillAndPaysOnlyHalfASecondLater)
{
    wheel->Rotete();
    RunFrames(2);
    const float launched = wheel->Body().AngularVelocity();
    ASSERT_GT(launched, 0);
    // This call comes while the wheel is still turning and must add no speed. The comparison below
    // allows an equal speed as well as a lower one.
    wheel->Rotete();
    RunFrames(1);
    EXPECT_LE(wheel->Body().AngularVelocity(), launched) << "a second spin waits for the first";

    RunUntil(
        "the wheel stands still", [&] { return wheel->Body().AngularVelocity() == 0; }, 20);
    // The angle has to be read now, because paying out turns the wheel to the middle of its sector
    // and the place where it stopped is lost.
    const float stoppedAt = wheel->Body().Rotation();
    // 0.3 seconds after the stop is inside the half-second pause, and the next 0.3 seconds bring
    // it to 0.6, just past the pause.
    RunSeconds(0.3f);
    EXPECT_TRUE(wheel->Spinning());
    EXPECT_TRUE(Shows("-"));

    RunSeconds(0.3f);
    EXPECT_FALSE(wheel->Spinning());
    const WheelPrize prize = PrizeAt(stoppedAt);
    EXPECT_EQ(wheel->Body().Rotation(), prize.angle);
    EXPECT_TRUE(Shows(std::to_string(prize.score)));
}

/// A car on a bare track, with the path to follow.
class PathScene : public support::GameTest {
protected:
    // Builds the scene and has to run before root, film or car is used. The argument is pasted
    // between the brackets of a QML list, so it holds node ids separated by commas, and an empty
    // argument gives an empty list. Doubled braces are how fmt writes a literal brace.
    FollowPath& Drive(std::string_view waypoints)
    {
        root = Instantiate(fmt::format(R"(
            import QtQuick
            import QtQuick3D
            import Holeshot
            import World
            import "../scenes/cars"
            View3D {{
                CarModel {{
                    id: car
                    Script.type: "VehicleController, CarMotion, DetectPerformanceCollision, FollowPath"
                    carName: "A_RS5"
                    property real waypointRange: 6
                    readonly property var waypoints: [{}]
                    readonly property Clip timeline: film
                }}
                Node {{ id: one; x: 0; z: 40 }}
                Node {{ id: two; x: -12; z: 80 }}
                Node {{ id: three; x: 0; z: 120 }}
                TriggerVolume {{ tag: "StopCars"; z: 150 }}
                Clip {{ id: film; objectName: "film"; seconds: 60 }}
            }})",
                                       waypoints));
        film = root.Find("film").As<engine::Timeline>();
        car = root.GetComponentInChildren<cars::VehicleController>().Get();
        return *root.GetComponentInChildren<FollowPath>();
    }

    engine::Object root;
    engine::Timeline film;
    cars::VehicleController* car = nullptr;
};

TEST_F(PathScene, TheCarDrivesThroughEachWaypointAndStopsAtTheLine)
{
    FollowPath& path = Drive("one, two, three");
    RunSeconds(1.5f);
    EXPECT_FALSE(film.IsPlaying()) << "the timeline waits until the car rolls";
    RunSeconds(1);
    EXPECT_TRUE(film.IsPlaying());

    // Starts far above any real distance, so the first measurement replaces it.
    float closestToTwo = 1e9f;
    RunUntil(
        "the car heads for the last waypoint",
        [&] {
            const glm::vec3 at = car->Node().Position();
            // The target borrows the car's own height, so only the distance along the ground
            // counts.
            closestToTwo = std::min(closestToTwo, glm::length(at - glm::vec3(-12, at.y, 80)));
            // Waypoints count from zero, so 2 is the third. The wait ends when the car gives up
            // the second one, and by then its closest approach has been recorded.
            return path.CurrentWaypoint() == 2;
        },
        60);
    EXPECT_LT(closestToTwo, 6.f) << "it passed within range of the turn";

    // The position is checked with the speed, since a car that stopped short of the trigger at z
    // 150 would also read zero.
    RunUntil(
        "the car stops", [&] { return car->Node().Position().z > 150 && car->SpeedKmh() == 0; },
        60);
    EXPECT_EQ(path.CurrentWaypoint(), 2) << "past the last it stays on the last";
    EXPECT_EQ(car->Input().brakes, 1);
}

TEST_F(PathScene, OneWaypointIsSteeredToAndNoneSteersNothing)
{
    FollowPath& single = Drive("two");
    RunSeconds(4);
    EXPECT_EQ(single.CurrentWaypoint(), 0);
    // The waypoint lies at x -12, and a negative steering value turns that way.
    EXPECT_LT(car->Input().steering, 0) << "toward the waypoint on its left";
}

TEST_F(PathScene, ACarStandingOnItsWaypointSteersStraight)
{
    FollowPath& path = Drive("two");
    RunFrames(1);
    // With the waypoint on the car itself there is no direction to aim at, and the angle must come
    // out as zero, not as an undefined number.
    root.Find("two").As<engine::Node>().SetPosition(car->Node().Position());
    // Starting from a steering value other than zero proves that the call below writes the zero
    // itself.
    car->Input().steering = 0.4f;
    path.AISteering();
    EXPECT_EQ(path.CurrentAngle(), 0);
    EXPECT_EQ(car->Input().steering, 0);
}

TEST_F(PathScene, WithNoWaypointsNothingSteers)
{
    FollowPath& none = Drive("");
    RunSeconds(4);
    EXPECT_EQ(none.CurrentAngle(), 0);
    EXPECT_EQ(car->Input().steering, 0);
    EXPECT_GT(car->SpeedKmh(), 0) << "it still drives off";
}

class FilmingScene : public support::GameTest {
protected:
    FilmingScene()
    {
        const engine::Object root = Instantiate(R"(
            import QtQuick
            import QtQuick3D
            import Holeshot
            import "../scenes/cars"
            Item {
                Script.type: "VideoManager"
                property real speedReduce: 100
                readonly property Clip playableDirector: director
                View3D {
                    CarModel { id: carOne; carName: "A_RS5"; x: -2.6 }
                    CarModel { id: carTwo; carName: "A_RS5"; x: 2.6 }
                    Node { id: flames; visible: false; objectName: "flames" }
                }
                Clip { id: director; seconds: 10 }
            })");
        video = root.GetComponent<VideoManager>().Get();
        flames = root.Find("flames");
        carOne = root.GetComponentsInChildren<cars::VehicleController>().at(0).Get();
    }

    VideoManager* video = nullptr;
    engine::Object flames;
    cars::VehicleController* carOne = nullptr;
};

TEST_F(FilmingScene, TheSpeedLimitFallsToFiveAndStops)
{
    video->StartCars();
    EXPECT_EQ(carOne->Settings().speedLimit, 500);
    video->LimitCarSpeed();
    // At speedReduce 100 the limit loses 100 a second, from 500 to about 400 here. Reaching 5
    // takes 4.95 seconds, so the five further seconds go past the end and also show that it falls
    // no lower.
    RunSeconds(1);
    EXPECT_NEAR(carOne->Settings().speedLimit, 400, 3);
    RunSeconds(5);
    EXPECT_EQ(carOne->Settings().speedLimit, 5);
    EXPECT_TRUE(video->Stopped());
}

TEST_F(FilmingScene, QBeforeTheLimitStartsStopsItAtOnceAndTheKeysWorkTheFlames)
{
    TapKey("A");
    EXPECT_TRUE(flames.ActiveSelf());
    TapKey("S");
    EXPECT_FALSE(flames.ActiveSelf());

    video->StartCars();
    // The key comes before the limit starts to fall, so the stop has to be remembered: the later
    // LimitCarSpeed must leave the 500 that StartCars set.
    TapKey("Q");
    video->LimitCarSpeed();
    RunSeconds(1);
    EXPECT_EQ(carOne->Settings().speedLimit, 500);
}

}  // namespace
}  // namespace tools
