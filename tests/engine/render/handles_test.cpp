/*
 * Checks the handles for nodes, meshes, particles and viewports against small QML scenes. A test
 * writes its nodes as text, Show wraps them in a Viewport and instantiates it, and Find or As
 * yields the handle under test. What is changed through the handle is then read back through it or
 * as a raw property. Frames are run where a result depends on time or on objects being freed
 * later.
 */
#include "engine/render/mesh.h"
#include "engine/render/particles.h"
#include "engine/render/quality.h"
#include "engine/render/viewport.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "support/game_test.h"

namespace engine {
namespace {

const TemplateProvider kMaterials("TestMaterials/", [](std::string_view) {
    return Template::FromText(R"(import QtQuick; import QtQuick3D
                                 PrincipledMaterial { property color _Color: "white" })");
});

class RenderTest : public support::GameTest {
protected:
    // Quality outlives the scene, so the default is put back for the tests that follow.
    ~RenderTest() override { SetQuality({}); }

    Object Show(std::string_view nodes)
    {
        // Doubled braces are fmt's escape for the literal braces of the QML.
        return Instantiate(fmt::format(
            "import QtQuick; import QtQuick3D; import World; Viewport {{ {} }}", nodes));
    }
};

TEST_F(RenderTest, NodeConvertsBetweenTheSceneAndATurnedParent)
{
    const Node child =
        Show("Node { x: 10; eulerRotation.y: 90; Node { id: child; z: 2 } }").Find("child");
    // A turn of 90 degrees about y carries +z to +x, so the child's z of 2 adds to the parent's x
    // of 10.
    EXPECT_LT(glm::distance(child.Position(), {12, 0, 0}), 1e-4f);
    EXPECT_LT(glm::distance(child.Forward(), {1, 0, 0}), 1e-4f);

    child.SetPosition({10, 1, 3});
    child.SetRotation({1, 0, 0, 0});
    // Relative to the parent the point is (0, 1, 3); undoing its turn carries +z to -x.
    EXPECT_LT(glm::distance(child.LocalPosition(), {-3, 1, 0}), 1e-4f);
    EXPECT_NEAR(child.EulerAngles().y, -90, 0.01f);
}

TEST_F(RenderTest, MeshSwapsOneSlotAndDestroysOnlyTheCopiesItOwns)
{
    const Mesh mesh =
        Show("Model { id: body; materials: [PrincipledMaterial {}, PrincipledMaterial {}] }")
            .Find("body");
    const Material glass = mesh.MaterialAt(0), stock = mesh.MaterialAt(1);
    const Material red = Material::Load("TestMaterials/Gloss");
    const Material plain = Material::Load("TestMaterials/Gloss");
    red.SetColor("_Color", {1, 0, 0, 1});
    mesh.SetMaterial(1, red);
    EXPECT_EQ(mesh.MaterialAt(1).Color("_Color"), (base::Color{1, 0, 0, 1}));

    mesh.SetMaterial(1, plain);
    // Replaced copies are freed by running a frame. The mesh owned red, but stock was declared in
    // the scene and must survive.
    RunFrames();
    EXPECT_EQ(mesh.MaterialAt(0), glass);
    EXPECT_EQ(mesh.MaterialAt(1).Color("_Color"), base::kWhite);
    EXPECT_TRUE(stock);
    EXPECT_FALSE(red);

    // The mesh has slots 0 and 1, so slot 2 logs an error and does not throw.
    mesh.SetMaterial(2, stock);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    mesh.Destroy();
    RunFrames();
    EXPECT_FALSE(plain);
}

TEST_F(RenderTest, ParticlesRunOnGameTimeOnlyWhileShownAndAlive)
{
    const Object root = Show("Node { id: exhaust; visible: false; Particles { id: smoke } }");
    const Particles smoke = root.Find("smoke");
    const auto secondsRunIn = [&](float seconds) {
        const float before = smoke.Get<float>("seconds");
        RunSeconds(seconds);
        return smoke.Get<float>("seconds") - before;
    };
    EXPECT_EQ(secondsRunIn(1), 0);
    root.Find("exhaust").Set("visible", true);
    time::SetScale(0.5f);
    EXPECT_NEAR(secondsRunIn(2), 1, 0.05f);
    time::SetScale(1);
    smoke.Stop();
    // Stop does not freeze the clock: it runs on for about 2 of the 5 seconds, then halts.
    EXPECT_NEAR(secondsRunIn(5), 2, 0.1f);
}

TEST_F(RenderTest, QualityReachesAnOpenViewport)
{
    const auto viewport = Show("").As<Viewport>();
    const auto view = viewport.Get<Object>("brain");
    SetQuality({.level = QualityLevel::VeryLow, .halfResolution = true});
    EXPECT_EQ(viewport.FarClip(), 300);
    EXPECT_EQ(view.Get<int>("width"), 640);
    SetQuality({.level = QualityLevel::High});
    EXPECT_EQ(viewport.FarClip(), 1000);
    EXPECT_EQ(view.Get<int>("width"), 1280);
}

}  // namespace
}  // namespace engine
