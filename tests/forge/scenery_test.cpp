#include <cstring>
#include <set>

#include "forge/art/scenery/baked_mesh.h"
#include "forge/art/scenery/baker.h"
#include "forge/art/scenery/maps/strip.h"
#include "support/game_test.h"

namespace forge {
namespace {

using SceneryTest = support::GameTest;

TEST_F(SceneryTest, MapsLeaveRoomForCarsAndCamerasAndHaveRoadsideAllTheWay)
{
    const std::pair<const char*, void (*)(Scenery&)> maps[] = {{"city", BuildCity},
                                                               {"desert", BuildDesert},
                                                               {"airport", BuildAirport},
                                                               {"port", BuildPort}};
    Atlas atlas;
    for (const auto& [name, build] : maps) {
        Scenery scenery(atlas);
        build(scenery);
        std::set<int> furnished;
        for (const Face& face : scenery.faces) {
            if (face.layer != Layer::Solid) continue;
            for (const Corner& corner : face.corners) {
                const vec3 at = corner.position;
                const bool startLights = std::abs(at.x) < 0.5f && std::abs(at.z - 6) < 0.5f;
                const bool inTheWay = std::abs(at.x) < 7.3f && at.y < 6 && at.z < kMapEnd;
                ASSERT_FALSE(inTheWay && !startLights)
                    << name << " at " << at.x << ", " << at.y << ", " << at.z;
                if (face.detail == Detail::Always && std::abs(at.x) < 10 && at.z > 0)
                    furnished.insert(int(at.z / 25));
            }
        }
        EXPECT_GE(std::ssize(furnished), kMapEnd / 25) << name;
    }
}

TEST_F(SceneryTest, EachQualityDrawsItsExtrasAfterThoseOfTheLevelsBelow)
{
    Atlas atlas;
    Scenery scenery(atlas);
    for (const Detail detail : {Detail::High, Detail::Always, Detail::Medium, Detail::Medium}) {
        const auto from = scenery.From(detail);
        scenery.Panel({0, float(detail), 0}, {1, 0.5f}, Paint(0xFFFFFF));
    }
    const std::string bytes = BakeLayer(scenery, Layer::Solid);
    struct {
        BakedMeshHeader header;
        BakedStretch stretch;
        BakedVertex faces[4][4];
    } file;
    ASSERT_EQ(bytes.size(), sizeof file);
    std::memcpy(&file, bytes.data(), sizeof file);
    EXPECT_THAT(file.stretch.faces, testing::ElementsAre(1, 1, 3, 4));
    EXPECT_NEAR(file.faces[0][0].position[1], float(Detail::Always), 0.3f);
    EXPECT_NEAR(file.faces[3][0].position[1], float(Detail::High), 0.3f);
}

// The renderer culls by a stretch's bounds but sorts by their middle: a landmark must stay in range
// far down the strip, and still be drawn after the nearer scenery that hides it.
TEST_F(SceneryTest, ALandmarkStaysInRangeAndIsSortedWhereItStands)
{
    Atlas atlas;
    Scenery scenery(atlas);
    const auto far = scenery.From(Detail::Landmark);
    scenery.Box({0, 0, 900}, {40, 150, 40}, Paint(0xFFFFFF));
    const std::string bytes = BakeLayer(scenery, Layer::Solid);
    BakedStretch stretch;
    ASSERT_GE(bytes.size(), sizeof(BakedMeshHeader) + sizeof stretch);
    std::memcpy(&stretch, bytes.data() + sizeof(BakedMeshHeader), sizeof stretch);
    EXPECT_LT(stretch.low[2], 900 - 1500);
    EXPECT_NEAR((stretch.low[2] + stretch.high[2]) / 2, 900, 1);
}

TEST_F(SceneryTest, ShadowsFallAwayFromTheSunAndLampsLightTheGround)
{
    Atlas atlas;
    Scenery scenery(atlas);
    scenery.lighting = {.sky = vec3(0.2f), .sun = vec3(1), .toSun = {0.8f, 0.6f, 0}};
    scenery.Box({}, {2, 6, 4}, Paint(0xFFFFFF));
    scenery.Light({0, 2, 9}, 0xFFFFFF, 1, 5);
    const auto light = BakeGroundLight(scenery, {{-20, -20}, {40, 40}, {160, 160}});
    const auto at = [&](int x, int z) {
        return light[size_t((z + 20) * 4 * 160 + (x + 20) * 4)].g;
    };
    EXPECT_NEAR(at(-6, 0), 0.2f, 0.01f);
    EXPECT_NEAR(at(6, 0), 0.8f, 0.01f);
    EXPECT_GT(at(0, 9), 1.2f);
}

}  // namespace
}  // namespace forge
