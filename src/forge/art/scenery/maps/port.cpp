/*
 * Builds a harbour along the road, with land on the negative x side and water beyond kQuayEdge on
 * the positive side. BuildPort sets the light and the ground first, then adds the shared strip
 * pieces, the yard, the quayside furniture, the cranes and the ships. The parts fit together by
 * plain coordinates: lowered cranes hang their load at the same x as the moored ships, and the
 * yard leaves out bays where a warehouse stands. Variation comes from the scene's shared `dice`,
 * and placements hold until the local that keeps them goes out of scope.
 */
#include <algorithm>

#include "forge/art/scenery/maps/strip.h"
#include "forge/art/sky/skies.h"

namespace forge {
namespace {

// The paved ground stops and the water starts at this x, and the kerb runs along it. The cranes'
// sea legs, at 21, have to stay inside it.
constexpr float kQuayEdge = 24;
constexpr float kTierHeight = 2.6f;
// One blue is listed twice, which makes it more likely to be picked.
constexpr uint32_t kLoads[] = {0xC84430, 0x2C74B4, 0xE8A430, 0xD8D8D0, 0x3C8C60,
                               0xE06828, 0x28A0A8, 0x8C3448, 0x2C74B4};
constexpr std::string_view kLines[] = {"OCEANIC", "CARGO", "POLARIS"};
constexpr uint32_t kSodium = 0xFFC078;

/// Rows of stacked containers, the first at `x` and the rest farther from the road. Between two
/// other stacks, the lower tiers of the back rows cannot be seen and are left out.
void Stack(Scenery& s, float x, float z, int rows, int tallest, bool between)
{
    const float side = x > 0 ? 1 : -1;
    // Height in tiers of the tallest row so far. It stays 0 for a stack with an open end, which is
    // therefore built in full.
    int hidden = 0;
    for (int row = 0; row < rows; ++row) {
        const auto optional = s.From(row < 2 ? Detail::Always : Detail::Medium);
        // Rows may rise toward the back: 1 to 3 tiers in the first row, 2 to 4 in the second, up
        // to `tallest`.
        const int tiers = std::min(tallest, 1 + row + s.dice.Below(3));
        // Starts two tiers below the top of what stands in front, so that no hole shows over its
        // edge. Behind 4 tiers, a row begins at tier 2.
        for (int tier = std::max(0, hidden - 2); tier < tiers; ++tier) {
            const vec3 base{x + side * 2.7f * float(row), kTierHeight * float(tier),
                            z + s.dice.Around(0.2f)};
            Container(s, base, s.dice.Pick(kLoads));
            // Only the row next to the road is lettered, and about half of it. The text sits just
            // outside the container's side, turned toward the road.
            if (row > 0 || !s.dice.Chance(0.5f)) continue;
            const auto flank = s.At(base, -side * 90);
            Lettering(s, {0, 1.35f, 1.28f}, 6, s.dice.Pick(kLines), Paint(kWhite));
        }
        if (between) hidden = std::max(hidden, tiers);
    }
}

void WorkLight(Scenery& s, vec3 position, float radius)
{
    s.Box(position, {0.9f, 0.4f, 0.6f}, Neon(0xFFF0D0));
    s.Glare(position - kAxisZ, kSodium, radius, 0.25f);
}

/// A ship-to-shore crane that straddles the road and reaches out over the water.
void QuayCrane(Scenery& s, float z, uint32_t rgb, bool raised)
{
    constexpr float kDeck = 36, kLandLeg = -10, kSeaLeg = 21;
    const auto far = s.From(Detail::Landmark);
    const auto at = s.At({0, 0, z});
    const Surface steel = Paint(rgb);
    const vec3 apex{kSeaLeg - 3, kDeck + 24, 0};
    const vec3 hinge{kSeaLeg, kDeck, 0};
    // A raised boom leans up to x = 37 at 84 m, and a lowered one lies level out to x = 73. The
    // stays follow, since they are drawn to `tip` and to a point on the boom.
    const vec3 tip = hinge + (raised ? vec3(16, 48, 0) : vec3(52, 0, 0));
    for (const float end : kSides) {
        const float offset = end * 8;
        for (const float x : {kLandLeg, kSeaLeg}) {
            s.Box({x, 0, offset}, {1.6f, kDeck, 1.6f}, steel);
            s.Box({x, 0, offset}, {2, 1.8f, 6}, Paint(kWhite).With(s[Picture::Hazard], {3, 0}));
        }
        s.Beam({kLandLeg, 15, offset}, {kSeaLeg, 15, offset}, 1.8f, steel);
        s.Beam({kLandLeg, 15, offset}, {kSeaLeg, kDeck - 1, offset}, 0.9f, steel);
        s.Beam({kSeaLeg, kDeck, offset}, apex, 1, steel);
    }
    for (const float x : {kLandLeg, kSeaLeg})
        s.Beam({x, kDeck, -8}, {x, kDeck, 8}, 1.6f, steel);
    s.Beam({-28, kDeck, 0}, hinge, 2.6f, Paint(kWhite));
    s.Beam(hinge, tip, 2.2f, Paint(kWhite));
    for (const vec3 anchor : {tip, glm::mix(hinge, tip, 0.55f), vec3(-26, kDeck, 0)})
        s.Beam(apex, anchor, 0.45f, steel);
    s.Box({-14, kDeck + 1.3f, 0}, {14, 5.5f, 8},
          Paint(kWhite).With(s[Picture::Corrugated], {5, 0}));
    s.Glare(apex + kAxisY, 0xFF3030, 3);
    // The lamps are 0.4 m high and end at 14.1 m, right under the cross beam. One light serves for
    // the three of them.
    for (const float x : {-4.f, 5.f, 14.f})
        WorkLight(s, {x, 13.7f, -8}, 2.6f);
    s.Light({3, 13, -4}, kSodium, 1.5f, 28);
    // A raised crane carries nothing. The ropes below end at 26.6 m, the top of a container whose
    // base is at 24 m, and x = 44 is the centre line of the moored ships.
    if (raised) return;
    for (const float end : kSides)
        s.Beam({44, kDeck, end * 4}, {44, 26.6f, end * 5}, 0.25f, Paint(kCharcoal));
    Container(s, {44, 24, 0}, s.dice.Pick(kLoads));
}

void Ship(Scenery& s, vec3 centre, uint32_t rgb)
{
    constexpr float kLength = 210, kBeam = 30, kDeck = 10;
    const auto far = s.From(Detail::Landmark);
    const auto at = s.At(centre, 180);
    const auto hull = [](vec2 uv) {
        const vec2 around = OnCircle(-uv.x);
        // A smaller exponent gives a fuller, squarer outline. Where around.x is 0.5, the half
        // toward the bow has 0.62 of the full width and the stern half 0.81. The power is taken of
        // the absolute value, as a negative base would give NaN, and copysign puts the side back.
        const float fullness = std::pow(std::abs(around.x), around.y > 0 ? 0.7f : 0.3f);
        // The eighth power confines this to the tip of the bow, where it lifts the deck by 4 m and
        // pushes its edge 10 m forward. At around.y = 0.9 it has already dropped to 0.43.
        const float bow = std::pow(std::max(0.f, around.y), 8.f);
        return vec3(std::copysign(fullness, around.x) * kBeam / 2 * (0.85f + 0.15f * uv.y),
                    uv.y * (kDeck + 4 * bow), around.y * kLength / 2 + bow * uv.y * 10);
    };
    {
        // Halves the steps around the hull but keeps its four rows, because only the lowest one,
        // at uv.y = 0, gets the red of the waterline.
        const auto lighter = s.Distant({0.5f, 1});
        s.Skin({32, 4}, hull, Paint(0xFFFFFF),
               [rgb](vec2 uv) { return Linear(uv.y < 0.2f ? 0xA83028 : rgb); });
    }
    for (const float side : kSides) {
        const auto flank = s.At({side * (kBeam / 2 + 0.1f), 0, -10}, side * 90);
        Lettering(s, {0, 6, 0}, 26, s.dice.Pick(kLines), Paint(kWhite));
        s.Panel({0, kDeck - 0.4f, 0}, {110, 0.5f}, Paint(kWhite));
    }
    s.Box({0, kDeck - 1, -72}, {24, 24, 14}, Paint(kWhite));
    s.Box({0, kDeck + 23, -71}, {32, 3, 10}, Paint(kWhite));
    // Window bands, 0.4 m larger than the house in both directions so that they stand out from its
    // walls.
    for (float y = kDeck + 12; y < kDeck + 25; y += 4)
        s.Box({0, y, -72}, {24.4f, 1.1f, 14.4f}, Neon(0xFFE0B0).With(s[Picture::Shops], {8, 0}));
    Cylinder(s, {0, kDeck, -86}, 3.4f, 27, Paint(kAccent));
    for (float z = -54; z < 62; z += 13.5f)
        for (float x = -9.8f; x < 10; x += 4.9f) {
            // A whole block of cargo is one box with containers pictured on it. At 4 tiers it ends
            // at 9 + 10.4 = 19.4 m, under the 24 m of a crane's load.
            const float tiers = float(2 + s.dice.Below(3));
            s.Box(
                {x, kDeck - 1, z}, {4.8f, kTierHeight * tiers, 12.2f},
                Paint(s.dice.Pick(kLoads)).With(s[Picture::ContainerSide], {12, kTierHeight * 2}));
        }
}

void Warehouse(Scenery& s, float z)
{
    const auto lot = s.Beside(-1, 17, z);
    const Surface cladding = Paint(0xA8B4C0).With(s[Picture::Corrugated], {5, 0});
    // Three halls of 30 m side by side, 90 m in all. The roofs reach 0.6 m past the front, so the
    // lettering is set at 0.8 m to clear them.
    for (const float x : {-30.f, 0.f, 30.f}) {
        s.Box({x, 0, -20}, {30, 9, 40}, cladding);
        s.Extrude({x, 9, -40}, {{-15.5f, 0}, {0, 4.5f}, {15.5f, 0}}, 40.6f, Paint(0x8C4838));
        s.Panel({x, 3, 0.1f}, {9, 6}, Neon(kSodium, 0.7f).With(s[Picture::Drawers]));
        WorkLight(s, {x, 7, 0.6f}, 2);
        s.Light({x, 6, 3}, kSodium, 1.4f, 16);
    }
    Lettering(s, {0, 10.6f, 0.8f}, 11, "CARGO", Paint(kWhite));
}

void Lighthouse(Scenery& s, vec3 base)
{
    const auto far = s.From(Detail::Landmark);
    s.Lathe(base, {{26, 0}, {9, 4}, {0, 4}}, 7, Paint(0x70686C).With(s[Picture::Rock]));
    for (int band = 0; band < 5; ++band) {
        // Each band starts at the radius and height where the one below ended, so the tower tapers
        // without steps, from 5.5 m at height 4 to 3 m at height 44.
        const float at = float(band);
        s.Lathe(base, {{5.5f - at / 2, 4 + at * 8}, {5 - at / 2, 12 + at * 8}}, 10,
                Paint(band % 2 ? 0xD03828 : kWhite));
    }
    s.Lathe(base, {{2.4f, 44}, {2.4f, 48}}, 8, Neon(0xFFF0C0));
    s.Lathe(base, {{0, 48}, {3.6f, 48}, {0, 52}}, 8, Paint(kCharcoal));
    s.Glare(base + vec3(0, 46, -5), 0xFFF0C0, 16, 0.3f);
}

void Yard(Scenery& s)
{
    constexpr float kWarehouses[] = {330, 1010, 1690};
    for (const float z : kWarehouses)
        Warehouse(s, z);
    constexpr float kBayLength = 13;
    const auto placeOf = [](int bay) { return kMapStart + float(bay) * kBayLength; };
    // Every sixth bay stays empty as a gap. A warehouse reaches 45 m from its middle and a
    // container about 6 m from its own, so 56 m keeps them apart.
    const auto filled = [&](int bay) {
        const auto near = [&](float warehouse) { return std::abs(placeOf(bay) - warehouse) < 56; };
        return bay % 6 != 5 && std::ranges::none_of(kWarehouses, near);
    };
    for (int bay = 0; placeOf(bay) < kMapEnd; ++bay) {
        if (!filled(bay)) continue;
        const float z = placeOf(bay);
        // Back rows are thinned only when both neighbouring bays are filled. Bays 4 and 6 border
        // the gap at 5, so they are built whole.
        Stack(s, z < 70 ? -15.5f : -12.5f, z, 4, 5, filled(bay - 1) && filled(bay + 1));
        // Low stacks on the water side, in runs of four bays out of 17, such as 16 to 19, less
        // those that are left empty.
        if (z > 50 && (bay + 1) % 17 < 4) Stack(s, 13, z, 2, 2, false);
    }
}

void Quayside(Scenery& s)
{
    const float middle = (kMapStart + kMapEnd) / 2;
    s.Box({kQuayEdge, 0, middle}, {0.8f, 0.35f, kMapEnd - kMapStart}, Paint(0xD8B838));
    const Surface fence = Paint(0xA0A4AC).With(s[Picture::Fence], {4, 0}).On(Layer::Overlay);
    for (float z = kMapStart; z < kMapEnd; z += 20) {
        s.Lathe({kQuayEdge - 1.2f, 0, z}, {{0.3f, 0}, {0.25f, 0.6f}, {0.45f, 0.8f}, {0, 0.95f}}, 6,
                Paint(kCharcoal));
        const auto optional = s.From(Detail::High);
        if (z > 70)
            s.Quad({-kClearHalfWidth - 0.3f, 0.9f, z + 20}, kAxisZ * -20.f, kAxisY * 2.4f, fence);
    }
    for (float z = 110; z < kMapEnd; z += 95) {
        const auto optional = s.From(Detail::Medium);
        for (int drum = 0; drum < 3; ++drum)
            Drum(s, {9 + s.dice.Between(0, 1), 0, z + float(drum) * 0.7f}, s.dice.Pick(kLoads));
    }
    for (const float z : {48.f, 610.f, 1270.f}) {
        const auto parked = s.At({18.5f, 0, z}, 176);
        Lorry(s, s.dice.Pick(kLoads), "POLARIS");
    }
}

}  // namespace

void BuildPort(Scenery& s)
{
    // The light is baked from higher and farther to the side than the sun stands, or one
    // container would shade a hundred metres of road.
    s.lighting = {.sky = {0.3f, 0.27f, 0.42f},
                  .bounce = {0.26f, 0.17f, 0.18f},
                  .sun = {1.9f, 0.95f, 0.42f},
                  .toSun = glm::normalize(kPortSun + vec3(0.55f, 0.25f, 0))};
    constexpr float kFrom = kMapStart - 450, kTo = kMapEnd + 800;
    s.Ground({-kClearHalfWidth, kFrom}, {kClearHalfWidth, kTo}, {0x64626A, 0, 0, 0.55f});
    s.Ground({kClearHalfWidth, kFrom}, {kQuayEdge, kTo}, {0x8C8888, 0, 0, 0.45f});
    s.Ground({-kClearHalfWidth, kFrom}, {-1500, kTo}, {0x8C8888});
    s.Ground({kQuayEdge, kFrom}, {1500, kTo}, {0x2C4468, 0, 1, 1});
    BuildStrip(s, 0xF5C518);
    BuildCrowds(s);
    Barriers(s, {kMapStart, kMapEnd}, 0xC8C4C0, 0xF0C020, 3);
    for (const float side : kSides)
        for (float z = kMapStart + 12 + side * 11; z < kMapEnd; z += 44) {
            const auto at = s.Beside(side, 8.6f, z);
            StreetLamp(s, kSodium, 0.9f);
        }
    Yard(s);
    Quayside(s);
    int crane = 0;
    for (const float z :
         {125.f, 250.f, 310.f, 700.f, 770.f, 840.f, 1330.f, 1400.f, 1470.f, 1950.f}) {
        // Cranes change colour after each three, and the first of each three has its boom up. The
        // last one, alone at 1950, begins a new group and so is raised as well.
        QuayCrane(s, z, crane / 3 % 2 ? 0x2C74B4 : 0xE04828, crane % 3 == 0);
        ++crane;
    }
    // With a beam of 30 m, x = 44 leaves 5 m of water between hull and quay. The two ships farther
    // out use the same model.
    Ship(s, {44, 0, 310}, 0x24487C);
    Ship(s, {44, 0, 800}, 0x1C6858);
    Ship(s, {44, 0, 1430}, 0x8C2C28);
    Ship(s, {420, 0, 620}, kCharcoal);
    Ship(s, {330, 0, 2200}, 0x24487C);
    Lighthouse(s, {130, 0, 1180});
}

}  // namespace forge
