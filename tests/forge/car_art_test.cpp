/*
 * Checks the cars that BuildCar makes from their styles, after Pack has turned their surfaces into
 * indexed meshes. Rays cast at the unpacked surfaces find what covers a point, while triangle
 * counts, areas and bounds are read from the packed meshes. The same packed data feeds Simplified,
 * whose result is held against the full body, and FourWheels, whose bounds must hold the wheels in
 * motion. Two small helpers add up areas, so that lost or doubled faces show as a difference in
 * numbers.
 */
#include <algorithm>
#include <array>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "cars/model/definition/car_assets.h"
#include "cars/model/types/car_name.h"
#include "engine/scene/pictures.h"
#include "forge/art/cars/car_builder.h"
#include "forge/art/cars/modelling/projector.h"
#include "forge/art/cars/modelling/solids.h"
#include "forge/art/cars/packed_mesh.h"
#include "forge/art/cars/wheel.h"

namespace forge::car_art {
namespace {

// The length of AreaNormal is twice a face's area, hence the halving: a 2 by 2 by 2 box adds up to
// 24.
float AreaOf(const Surface& surface)
{
    float area = 0;
    for (const Face& face : surface.faces) {
        area += glm::length(face.AreaNormal()) / 2;
    }
    return area;
}

/// The area of the triangles of each material slot.
std::array<float, kSlotCount> SlotAreas(const PackedMesh& mesh)
{
    std::array<float, kSlotCount> areas{};
    // The corner runs on from slot to slot and is not reset, because the indices of one slot
    // follow directly on those of the slot before.
    size_t corner = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const size_t end = corner + mesh.slotIndexCounts[size_t(slot)]; corner < end;
             corner += 3) {
            const Vec3 a = mesh.vertices[mesh.indices[corner]].position;
            const Vec3 b = mesh.vertices[mesh.indices[corner + 1]].position;
            const Vec3 c = mesh.vertices[mesh.indices[corner + 2]].position;
            areas[size_t(slot)] += glm::length(glm::cross(b - a, c - a)) / 2;
        }
    }
    return areas;
}

TEST(Projector, CutsOnlyTheFacingSideAndLosesNothing)
{
    Surface box = Box({0, 0, 0}, {2, 2, 2}, Finish::Paint);

    // The rectangle reaches from x 0.5 past the box's edge at x 1 and is 0.5 high, so 0.5 by 0.5 =
    // 0.25 is cut. Cut also takes that piece out of the box itself, which is why the box's own
    // area drops below 24.
    const Surface cut = Projector::Front(-5).Cut(box, Rectangle({0.5f, 0}, {3, 0.5f}));

    EXPECT_NEAR(AreaOf(cut), 0.25f, 1e-4f);
    EXPECT_NEAR(AreaOf(box), 24 - 0.25f, 1e-4f);
    // The ray enters through the hole at z 1 and first meets the far side at z -1, so that side
    // was left whole.
    EXPECT_NEAR(box.Cast({0.7f, 0.2f, 3}, {0, 0, -1})->position.z, -1, 1e-4f);
}

TEST(CarArt, EveryModelHasAPictureAndASoundMeshWithinBudget)
{
    // The lookups below find a style for each name; the equal count also reveals a style that
    // belongs to no name.
    ASSERT_EQ(CarStyles().size(), base::EnumValues<cars::CarName>().size());
    for (const cars::CarName name : base::EnumValues<cars::CarName>()) {
        SCOPED_TRACE(base::EnumName(name));
        EXPECT_TRUE(engine::FindPicture(cars::CarPicturePath(name)));
        const CarStyle* style = FindCarStyle(base::EnumName(name));
        ASSERT_TRUE(style);

        const CarModel car = BuildCar(*style);
        const PackedMesh body = Pack(car.body);
        // A car is counted as its body plus four rear wheels, and three indices make a triangle.
        EXPECT_LT((body.indices.size() + 4 * Pack(car.rearWheel).indices.size()) / 3, 12500u);
        // One NaN or infinite coordinate makes the length not finite, so a single test covers all
        // three.
        EXPECT_TRUE(std::ranges::all_of(body.vertices, [](const PackedVertex& vertex) {
            return std::isfinite(glm::length(vertex.position)) &&
                   std::abs(glm::length(vertex.normal) - 1) < 0.01f;
        }));
        EXPECT_GT(body.lowest.y, 0);
        EXPECT_LT(body.highest.y, style->shape.height + 0.2f);

        // The lighter mesh for the distance is much lighter, yet loses no panel, lamp or window.
        const PackedMesh distant = Simplified(body, 0.01f);
        EXPECT_LT(distant.indices.size(), body.indices.size() * 9 / 10);
        const auto areas = SlotAreas(body);
        const auto distantAreas = SlotAreas(distant);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // The fixed 0.01 lets a tiny or empty slot pass, while the tenth scales with large
            // ones: a slot of area 2 may differ by 0.21.
            EXPECT_NEAR(distantAreas[size_t(slot)], areas[size_t(slot)],
                        0.01f + 0.1f * areas[size_t(slot)])
                << "slot " << slot;
        }

        // Neither bodywork nor a missing arch stands between a hub and the pavement.
        for (const Axle& axle : {car.form.front, car.form.rear}) {
            // The ray starts 0.01 below the top of the wheel, straight above the hub, and runs
            // sideways; any body face it meets would cover the wheel there.
            EXPECT_FALSE(car.body.Cast(axle.Hub() + Vec3(0, axle.radius - 0.01f, 0), {1, 0, 0}));
        }
    }
}

TEST(CarArt, StripesRunOverWhatIsFittedOnTheBonnet)
{
    const CarStyle* style = FindCarStyle("D_Durango");
    // Without a scoop the count of raised samples would say nothing about stripes running over
    // fittings.
    ASSERT_TRUE(style && style->Has("scoop"));
    const CarModel car = BuildCar(*style);
    Surface stripes;
    // With the stripes alone in a surface, a ray finds them even where something else lies on top;
    // comparing both hits then tells whether they are covered.
    std::ranges::copy_if(car.body.faces, std::back_inserter(stripes.faces),
                         [](const Face& face) { return face.finish == Finish::TrimTwo; });

    const BodyForm& form = car.form;
    const float x = form.halfWidth * 0.15f;
    int raised = 0;
    // Samples run from near the nose towards the cowl, with z falling by 0.04 at a time.
    for (float z = form.Along(0.03f); z > form.Along(form.shape.cowl) + 0.05f; z -= 0.04f) {
        SCOPED_TRACE(z);
        const auto top = car.body.Cast({x, 5, z}, {0, -1, 0});
        const auto stripe = stripes.Cast({x, 5, z}, {0, -1, 0});
        ASSERT_TRUE(top && stripe);
        EXPECT_NEAR(stripe->position.y, top->position.y, 0.003f);
        // TopY gives the height of the bare form, so a hit more than 0.03 above it lies on
        // something fitted there.
        if (top->position.y > form.TopY(x, z) + 0.03f) ++raised;
    }
    EXPECT_GT(raised, 4) << "the scoop should stand under the stripes";
}

TEST(CarArt, FourWheelsShareAMeshThatHoldsThemAsTheyTurn)
{
    const CarModel car = BuildCar(*FindCarStyle("D_Charger"));
    const std::array wheels{Pack(car.frontWheel), Pack(car.rearWheel)};
    const std::array hubs{car.form.front.Hub(), car.form.rear.Hub()};

    const PackedMesh four = FourWheels(wheels, hubs);

    ASSERT_EQ(four.vertices.size(), 2 * (wheels[0].vertices.size() + wheels[1].vertices.size()));
    size_t corner = 0;
    for (size_t slot = 0; slot < four.slotIndexCounts.size(); ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(four.slotIndexCounts[slot],
                  2 * (wheels[0].slotIndexCounts[slot] + wheels[1].slotIndexCounts[slot]));
        // Each triangle keeps to one wheel, and the wheels follow each other in their order.
        float number = 0;
        // The alpha of a vertex's colour carries the number of its wheel. It must be the same at
        // all three corners, or a triangle would be stretched between two wheels, and it may not
        // fall within a slot.
        for (const size_t end = corner + four.slotIndexCounts[slot]; corner < end; corner += 3) {
            const float first = four.vertices[four.indices[corner]].color.a;
            EXPECT_EQ(four.vertices[four.indices[corner + 1]].color.a, first);
            EXPECT_EQ(four.vertices[four.indices[corner + 2]].color.a, first);
            EXPECT_GE(first, number);
            number = first;
        }
    }

    // Steered, cambered, pushed out and spun, every wheel stays within the bounds.
    for (size_t number = 0; number < 4; ++number) {
        // Numbers 0 and 1 are the front wheels, 2 and 3 the rear ones; even numbers are on the
        // left, at positive x.
        const bool left = number % 2 == 0;
        const Vec3 hub = hubs[number / 2] * Vec3(left ? 1 : -1, 1, 1);
        glm::mat4 place = glm::translate(glm::mat4(1), hub + Vec3(left ? 0.05f : -0.05f, 0, 0));
        // Each rotation is multiplied on the right, so a vertex is spun first, then cambered, then
        // steered and last moved to its hub. Another order would tilt the axis that the wheel
        // spins about.
        place = glm::rotate(place, glm::radians(35.f), {0, 1, 0});
        place = glm::rotate(place, glm::radians(left ? -4.f : 4.f), {0, 0, 1});
        for (const float spin : {0.f, 45.f, 130.f}) {
            // Both sides use the same mesh; the half turn about z, which reaches the vertex before
            // the spin, makes its outer face point the other way on the right.
            const glm::mat4 turned = glm::rotate(glm::rotate(place, glm::radians(spin), {1, 0, 0}),
                                                 glm::radians(left ? 0.f : 180.f), {0, 0, 1});
            for (const PackedVertex& vertex : wheels[number / 2].vertices) {
                const Vec3 point = turned * glm::vec4(vertex.position, 1);
                ASSERT_TRUE(glm::all(glm::greaterThanEqual(point, four.lowest)) &&
                            glm::all(glm::lessThanEqual(point, four.highest)))
                    << "wheel " << number << " at " << spin << " degrees";
            }
        }
    }
}

// The wheels seen from afar have as few sides as keep a tyre within the lighter meshes' error of
// round, and no more than the full ones.
TEST(CarArt, DistantWheelsHaveTheFewestSidesThatKeepThemRound)
{
    // The middle of a polygon's side lies radius * cos(pi / sides) from the centre. At radius
    // 0.33, 14 sides stray by 0.0083 and 12 by 0.0112, so 14 is the fewest even number within
    // 0.01.
    const auto strays = [](float radius, int sides) {
        return radius * (1 - std::cos(kPi / float(sides)));
    };
    const RimStyle& rim = FindCarStyle("C_CorvetteC8")->rim;
    for (const float radius : {0.25f, 0.33f, 0.45f, 0.8f}) {
        const Axle axle{.radius = radius, .tyreWidth = 0.25f, .rimRadius = radius * 0.6f};
        const int sides = WheelSides(axle, 0.01f);
        EXPECT_EQ(sides % 2, 0) << radius;
        EXPECT_LE(strays(radius, sides), 0.01f) << radius;
        // At the upper limit the count need not be the smallest that fits, nor is the mesh any
        // lighter, so neither is asked for there.
        if (sides < kWheelSides) {
            EXPECT_GT(strays(radius, sides - 2), 0.01f) << radius;
            EXPECT_LT(Pack(BuildWheel(axle, rim, sides)).indices.size(),
                      Pack(BuildWheel(axle, rim)).indices.size());
        }
    }
    // So small an error would take about 128 sides, and the answer stays at kWheelSides.
    EXPECT_EQ(WheelSides({.radius = 0.33f}, 0.0001f), kWheelSides);
}

}  // namespace
}  // namespace forge::car_art
