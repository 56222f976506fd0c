/*
 * Checks which virtual camera leads, how the picture blends or cuts between cameras, and how
 * shake, timelines and orbit gestures move it. Show builds a viewport with a car and the given
 * cameras, and the CameraBrain found in it supplies the live camera and the resulting view. Tests
 * change cameras, car or time scale and must then run frames before they read Eye, Sight or Live.
 * The Follower is tested alone, stepped by hand.
 */
#include "engine/render/camera_brain.h"
#include "engine/render/orbit_camera.h"
#include "engine/render/virtual_camera.h"
#include "support/game_test.h"

namespace engine {
namespace {

using glm::vec3;

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) <= tolerance;
}

class CameraTest : public support::GameTest {
protected:
    void Show(std::string_view nodes, std::string_view controls = "")
    {
        // Doubled braces are literal ones for fmt. The first plain pair takes the 3D nodes inside
        // the viewport, and the second takes controls laid beside it.
        root = Instantiate(fmt::format(R"(
            import QtQuick; import QtQuick3D; import Holeshot; import World
            Item {{ Viewport {{ defaultBlendSeconds: 1; Node {{ id: car }} {} }} {} }})",
                                       nodes, controls));
        brain = root.GetComponentInChildren<CameraBrain>();
        car = root.Find("car");
        RunFrames();
    }

    Ref<VirtualCamera> Camera(std::string_view id)
    {
        return root.Find(id).GetComponent<VirtualCamera>();
    }
    std::string Live() { return brain->LiveCamera()->Self().Name(); }
    vec3 Eye() { return brain->Output().Position(); }
    // The negation gives the direction of view: an unturned camera looks along (0, 0, -1), which
    // the shake test takes as its rest position.
    vec3 Sight() { return -brain->Output().Forward(); }

    Object root;
    Node car;
    Ref<CameraBrain> brain;
};

TEST_F(CameraTest, HighestPriorityLeadsAndTheLatestBreaksATie)
{
    Show(R"(VirtualCamera { id: first; visible: false }
            VirtualCamera { id: second }
            VirtualCamera { id: finish; priority: 5; visible: false })");
    // First and second have equal priority, so the one switched on later leads. Switching second
    // off and on under finish changes nothing at once, but it makes second the later one, so it
    // leads when finish goes. Destroying it leaves first.
    const std::tuple<const char*, bool, const char*> steps[] = {{"first", true, "first"},
                                                                {"finish", true, "finish"},
                                                                {"second", false, "finish"},
                                                                {"second", true, "finish"},
                                                                {"finish", false, "second"}};
    for (const auto& [camera, active, live] : steps) {
        Camera(camera)->SetActive(active);
        RunFrames();
        EXPECT_EQ(Live(), live) << "after switching " << camera;
    }
    root.Find("second").Destroy();
    RunFrames();
    EXPECT_EQ(Live(), "first");
}

TEST_F(CameraTest, BlendKeepsUpWithAFastCarAndWaitsWhileTimeIsFrozen)
{
    Show(
        R"(VirtualCamera { id: side; follow: car; lookAt: car; followOffset: "8,1,0"; fieldOfView: 40 }
            VirtualCamera { id: chase; follow: car; lookAt: car; followOffset: "0,1,-8"; fieldOfView: 60
                            visible: false })");
    const auto drive = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The car moves before the frame runs, so the cameras see its new place in that same
            // frame.
            car.SetPosition(car.Position() + vec3(0, 0, 3));
            RunFrames();
        }
    };
    Camera("side")->SetActive(false);
    Camera("chase")->SetActive(true);
    drive(15);
    // Halfway through the one-second blend the eye is midway between (8, 1, 0) and (0, 1, -8), and
    // the field of view midway between 40 and 60. The offset is taken from the moving car: a blend
    // that started from a fixed point would trail behind the 45 units driven.
    EXPECT_THAT(Eye() - car.Position(), IsNear(vec3(4, 1, -4), 0.01f));
    EXPECT_NEAR(brain->Output().Get<float>("fieldOfView"), 50, 0.1f);
    EXPECT_NEAR((brain->Output().Rotation() * vec3(1, 0, 0)).y, 0, 1e-4f) << "the horizon tilts";

    time::SetScale(0);
    // Two seconds would be enough to finish the blend if it ran on real time.
    RunSeconds(2);
    EXPECT_TRUE(brain->IsBlending());
    time::SetScale(1);
    // Fifteen frames are left of the blend, and one more takes it past its end.
    drive(16);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_THAT(Sight(), IsNear(glm::normalize(vec3(0, -1, 8)), 0.001f));

    brain->SetDefaultBlend(0);
    time::SetScale(0);
    Camera("side")->SetActive(true);
    RunFrames();
    EXPECT_THAT(Eye() - car.Position(), IsNear(vec3(8, 1, 0), 0.01f)) << "a cut needs no time";
}

TEST_F(CameraTest, NoiseAndJoltsShakeTheViewWithinBounds)
{
    Show("VirtualCamera { id: still }");
    const auto widestDegrees = [&] {
        float widest = 0;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            // For small angles the distance between two unit vectors is nearly the angle in
            // radians, so this gives degrees off the rest position.
            widest = std::max(widest, glm::degrees(glm::distance(Sight(), vec3(0, 0, -1))));
        }
        return widest;
    };
    EXPECT_EQ(widestDegrees(), 0);
    Camera("still")->noise.Jolt(2);
    EXPECT_GT(widestDegrees(), 0.5f);
    // The helper runs another 30 frames here, so this looks at the time after the first run, when
    // the jolt must have died away.
    EXPECT_LT(widestDegrees(), 0.01f);
    Camera("still")->noise.amplitudeGain = 1;
    EXPECT_NEAR(widestDegrees(), 0.33f, 0.15f);
}

TEST(Follower, FallsBackUnderAccelerationAtAnyFrameRateAndCatchesUpAtSpeed)
{
    for (const float rate : {30.f, 144.f}) {
        Follower follower;
        float z = 0, speed = 0, lag = 0;
        const auto drive = [&](float acceleration) {
            for (int frame = 0; frame < 3 * rate; ++frame) {
                speed += acceleration / rate;
                z += speed / rate;
                lag = z - follower.Advance({0, 0, z}, 0.25f, 1 / rate).z;
            }
        };
        drive(16);
        // The expected lag is 16 * 0.25 * 0.25 = 1, the same at both frame rates. The next drive
        // keeps the speed of 48 reached here, and at steady speed the lag must go back to 0.
        EXPECT_NEAR(lag, 1, 0.02f) << rate;
        drive(0);
        EXPECT_NEAR(lag, 0, 0.01f) << rate;
    }
}

TEST_F(CameraTest, TimelineCutsThroughItsShotsAndHandsBack)
{
    Show(R"(VirtualCamera { id: chase }
            Shot { id: low; timeline: intro; from: 0; to: 1; startOffset: "0,0,0"; endOffset: "6,0,0" }
            Shot { id: high; timeline: intro; from: 1; to: 2; startOffset: "0,9,0" })",
         "Clip { id: intro; seconds: 2 }");
    root.Find("intro").Call("play");
    RunSeconds(0.5f);
    // Half of the way from 0 to 6 is 3. The shot moves 6 units a second, so the wide tolerance
    // allows for about a frame of timing; the second shot stands still and needs none.
    EXPECT_THAT(Eye(), IsNear(vec3(3, 0, 0), 0.25f));
    RunSeconds(1);
    EXPECT_THAT(Eye(), IsNear(vec3(0, 9, 0), 0.001f));
    // This passes the clip's end at 2 s, so the chase camera leads again and is blended in, not
    // cut to.
    RunSeconds(0.7f);
    EXPECT_EQ(Live(), "chase");
    EXPECT_TRUE(brain->IsBlending());
}

TEST_F(CameraTest, PicturePointIsWhereTheViewDrawsAPoint)
{
    Show(R"(VirtualCamera { priority: 1; position: "3,1.2,6"; lookAt: car; fieldOfView: 40 })");
    const Object view = brain->Self();
    const float width = view.Get<float>("width");
    const float height = view.Get<float>("height");
    ASSERT_GE(width / height, 16.f / 9 - 0.01f) << "a narrower view widens its field of view";
    for (const vec3 point :
         {vec3(0, 0, 0), vec3(2.6f, 0.5f, 0), vec3(-2.6f, 0, -3), vec3(1, 2, 4)}) {
        const auto seen = PicturePoint(brain->Shown(), point);
        ASSERT_TRUE(seen);
        const glm::vec3 drawn = view.Call("mapFrom3DScene", point).AsVec3();
        // PicturePoint measures from the centre in half picture heights, with y upwards. In a view
        // of 1280 by 720, (1, 1) is drawn at x = 640 + 360 = 1000 and y = 360 - 360 = 0.
        EXPECT_NEAR(width / 2 + seen->x * height / 2, drawn.x, 0.5f);
        EXPECT_NEAR(height / 2 - seen->y * height / 2, drawn.y, 0.5f);
    }
    EXPECT_FALSE(PicturePoint(brain->Shown(), vec3(4, 1.2f, 8))) << "behind the camera";
}

TEST_F(CameraTest, OrbitFollowsGesturesOnTheStageButNotOnControls)
{
    Show("OrbitCamera { id: orbit; target: car; firstViewPoint: 0 }",
         "PointerArea { width: 300; height: 100 }");
    const auto orbit = root.GetComponentInChildren<OrbitCamera>();
    const vec3 start = Eye();
    // The drag and the wheel turn begin on the control, so they must not orbit, although the drag
    // ends on the stage. The third gesture is on the stage but comes while touch is disabled.
    Drag({100, 50}, {700, 400});
    TurnWheel({100, 50}, 3);
    root.GetComponentInChildren<OrbitTouch>()->SetEnabled(false);
    Drag({600, 400}, {900, 400});
    // Waiting a second lets a movement that was wrongly started show itself before the check.
    RunSeconds(1);
    EXPECT_THAT(Eye(), IsNear(start, 0.001f));

    root.GetComponentInChildren<OrbitTouch>()->SetEnabled(true);
    Drag({600, 700}, {900, 110});
    TurnWheel({600, 400}, 40);
    RunSeconds(1);
    EXPECT_LT(Eye().x, -4) << "the car turns with the finger";
    EXPECT_NEAR(orbit->orbit.Current().pitch, 0, 0.01f);
    EXPECT_NEAR(orbit->orbit.Current().distance, 4.8f, 0.01f);

    orbit->SetViewPoint(1);
    RunSeconds(2);
    // Yaw is not wrapped into one turn: 152 - 360 = -208 is the same direction as 152, and it is
    // nearer whenever the drag has left the yaw below -28.
    EXPECT_NEAR(orbit->orbit.Current().yaw, 152 - 360, 0.1f) << "it takes the short way";
    EXPECT_THAT(Sight(), IsNear(glm::normalize(vec3(0, 0.7f, 0) - Eye()), 0.001f));
    // There is no view point 9, and asking for it must log a single error.
    orbit->SetViewPoint(9);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace engine
