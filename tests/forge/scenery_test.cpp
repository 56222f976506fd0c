#include <cstring>
#include <map>
#include <set>

#include <glm/geometric.hpp>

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
    const auto mesh = BakedMesh::Read(bytes);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->stretches.size(), 1u);
    EXPECT_THAT(mesh->stretches[0].indices, testing::ElementsAre(6, 6, 18, 24));
    EXPECT_NEAR(mesh->Vertex(mesh->Index(0)).position[1], float(Detail::Always), 0.3f);
    EXPECT_NEAR(mesh->Vertex(mesh->Index(18)).position[1], float(Detail::High), 0.3f);
}

// Faces share the corners that are alike: the sides of a plain lathe share theirs, and the faces
// of its cap, which close up to a point, are one triangle each.
TEST_F(SceneryTest, FacesShareTheCornersThatAreAlikeAndLoseTheirClosedHalves)
{
    Atlas atlas;
    Scenery scenery(atlas);
    scenery.Box({0, 0, 0}, {2, 2, 2}, Paint(0xFFFFFF));
    scenery.Lathe({10, 0, 0}, {{1, 0}, {1, 3}, {0, 4}}, 8, Paint(0xFFFFFF));
    scenery.Glare({0, 5, 0}, 0xFFFFFF, 1);
    const auto glare = BakedMesh::Read(BakeLayer(scenery, Layer::Glow));
    ASSERT_TRUE(glare);
    EXPECT_EQ(glare->indices.size() / sizeof(uint32_t), 3u * 2) << "a billboard's corners differ";

    const std::string bytes = BakeLayer(scenery, Layer::Solid);
    const auto mesh = BakedMesh::Read(bytes);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->indices.size() / sizeof(uint32_t), 3u * (5 * 2 + 8 * 2 + 8));
    EXPECT_LE(mesh->VertexCount(),
              5u * 4 + 4 * 8);  // Four rings for the lathe: its edge keeps two.
    for (size_t at = 0; at + 2 < mesh->indices.size() / sizeof(uint32_t); at += 3) {
        const auto a = mesh->Vertex(mesh->Index(at)).position;
        const auto b = mesh->Vertex(mesh->Index(at + 1)).position;
        const auto c = mesh->Vertex(mesh->Index(at + 2)).position;
        EXPECT_TRUE(a != b && b != c && c != a) << "triangle " << at / 3;
    }

    EXPECT_FALSE(BakedMesh::Read(bytes.substr(0, bytes.size() - 1)));
    std::string wrong = bytes;
    const uint32_t beyond = uint32_t(mesh->VertexCount());
    std::memcpy(wrong.data() + wrong.size() - sizeof beyond, &beyond, sizeof beyond);
    EXPECT_FALSE(BakedMesh::Read(wrong));
}

// The wet floor's copies are drawn from their front only, like the faces they mirror: a panel's
// copy turns the way the panel does, and a cut-out, which shows both its sides, has a copy for
// each.
TEST_F(SceneryTest, AReflectionTurnsTheWayItsFaceDoes)
{
    const auto normals = [](const std::string& bytes) {
        const auto mesh = BakedMesh::Read(bytes);
        std::vector<glm::vec3> found;
        for (size_t at = 0; mesh && at + 2 < mesh->indices.size() / sizeof(uint32_t); at += 3) {
            const auto corner = [&](size_t i) {
                const auto p = mesh->Vertex(mesh->Index(at + i)).position;
                return glm::vec3(p[0], p[1], p[2]);
            };
            found.push_back(
                glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0))));
        }
        return found;
    };
    Atlas atlas;
    Scenery wall(atlas);
    wall.Panel({0, 2, 10}, {2, 2}, Neon(0xFF2080).Reflected(1));
    const auto faces = normals(BakeLayer(wall, Layer::Solid));
    const auto copies = normals(BakeLayer(wall, Layer::Reflection));
    ASSERT_EQ(faces.size(), 2u);
    ASSERT_EQ(copies.size(), 2u);
    for (const glm::vec3 copy : copies)
        EXPECT_GT(glm::dot(copy, faces[0]), 0.99f);

    Scenery cutout(atlas);
    cutout.Panel({0, 2, 10}, {2, 2}, Paint(0xFFFFFF).On(Layer::Cutout).Reflected(1));
    int towardsStart = 0;
    for (const glm::vec3 copy : normals(BakeLayer(cutout, Layer::Reflection)))
        towardsStart += copy.z < 0;
    EXPECT_EQ(towardsStart, 2);
    EXPECT_EQ(normals(BakeLayer(cutout, Layer::Reflection)).size(), 4u);
}

// The renderer culls by a stretch's bounds but sorts by their middle: a landmark must stay in range
// far down the strip, and still be drawn after the nearer scenery that hides it.
TEST_F(SceneryTest, ALandmarkStaysInRangeAndIsSortedWhereItStands)
{
    Atlas atlas;
    Scenery scenery(atlas);
    const auto far = scenery.From(Detail::Landmark);
    scenery.Box({0, 0, 900}, {40, 150, 40}, Paint(0xFFFFFF));
    const auto mesh = BakedMesh::Read(BakeLayer(scenery, Layer::Solid));
    ASSERT_TRUE(mesh && !mesh->stretches.empty());
    const BakedStretch& stretch = mesh->stretches[0];
    EXPECT_LT(stretch.low[2], 900 - 1500);
    EXPECT_NEAR((stretch.low[2] + stretch.high[2]) / 2, 900, 1);
}

// A round landmark comes in a full version, culled like other scenery, and a lighter one that stays
// in range; the shader picks one by the distance to a centre that both carry.
TEST_F(SceneryTest, ARoundLandmarkHasALighterVersionForAfar)
{
    Atlas atlas;
    Scenery scenery(atlas);
    {
        const auto far = scenery.From(Detail::Landmark);
        const auto lighter = scenery.Distant({0.5f, 1});
        scenery.Lathe({30, 0, 900}, {{20, 0}, {20, 60}, {0, 70}}, 16, Paint(0xFFFFFF));
        scenery.Box({-30, 0, 900}, {10, 10, 10}, Paint(0xFFFFFF));
    }
    const std::string bytes = BakeLayer(scenery, Layer::Solid);
    const auto mesh = BakedMesh::Read(bytes);
    ASSERT_TRUE(mesh);
    std::map<float, std::pair<BakedStretch, int>> byKind;  // sinks: the stretch, its triangles
    for (const BakedStretch& stretch : mesh->stretches) {
        for (uint32_t at = stretch.firstIndex; at < stretch.firstIndex + stretch.indices[3];
             at += 3) {
            const BakedVertex vertex = mesh->Vertex(mesh->Index(at));
            byKind[vertex.sinks] = {stretch, byKind[vertex.sinks].second + 1};
            if (vertex.sinks < 0) {
                EXPECT_THAT(vertex.spread, testing::ElementsAre(30, 900));
            }
        }
    }
    ASSERT_EQ(byKind.size(), 3u);
    const auto& [near, nearTriangles] = byKind[-1];
    const auto& [far, farTriangles] = byKind[-2];
    EXPECT_EQ(nearTriangles, 3 * 16);  // Each side is a quad, and each piece of the top a triangle.
    EXPECT_EQ(farTriangles, 3 * 8);
    EXPECT_GT(near.low[2], 900 - 200);
    EXPECT_LT(far.low[2], 900 - 1500);
    EXPECT_EQ(byKind[0].second, 5 * 2);  // The box has no lighter version and stays as it is.
}

// A building stands on its shop: the shop's roof and the building's floor lie inside each other,
// and only they are left out; a box that some qualities leave out hides nothing.
TEST_F(SceneryTest, FacesInsideABoxAreLeftOut)
{
    const auto facesOf = [](const std::string& bytes) {
        return BakedMesh::Read(bytes)->indices.size() / sizeof(uint32_t) / 6;
    };
    Atlas atlas;
    Scenery scenery(atlas);
    scenery.Box({0, 0, 0}, {20, 4, 20}, Paint(0xFFFFFF));
    scenery.Box({0, 4, 0}, {20, 30, 20}, Paint(0xFFFFFF));
    EXPECT_EQ(facesOf(BakeLayer(scenery, Layer::Solid)), 4u + 4u);

    Scenery optional(atlas);
    optional.Box({0, 0, 0}, {20, 4, 20}, Paint(0xFFFFFF));
    const auto high = optional.From(Detail::High);
    optional.Box({0, 4, 0}, {20, 30, 20}, Paint(0xFFFFFF));
    EXPECT_EQ(facesOf(BakeLayer(optional, Layer::Solid)), 4u + 1u + 4u);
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
