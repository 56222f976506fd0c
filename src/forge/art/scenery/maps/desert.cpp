/*
 * Builds a desert in two separate scenes: BuildDesert lays the ground, the strip and the landmarks
 * beside it, and BuildDesertTrain makes the moving train in coordinates of its own. Both take
 * their light from DesertLight, so that the two match where they meet. The helpers add geometry to
 * the Scenery they are given and draw their variation from its shared `dice`, so an extra draw
 * changes what is built after it. What At, Beside, Tilted, From and Distant return is held in a
 * named local, because the placement, detail level or thinning applies until that local's scope
 * ends.
 */
#include <algorithm>
#include <optional>

#include "forge/art/scenery/maps/strip.h"
#include "forge/art/sky/skies.h"

namespace forge {
namespace {

constexpr Soil kSand{0xD8A470, 1};
constexpr uint32_t kSandstone = 0xE08C58;
constexpr uint32_t kTimber = 0x6C5038;
// Sand closer to x = 0 than this lies at height 0. The railway at -32 and the water towers at -22
// and 30 are set down at y = 0 and count on it.
constexpr float kFlatHalfWidth = 45;
constexpr float kRailwayX = -32;

/// The late afternoon, on the map and on the train that crosses it.
Lighting DesertLight()
{
    return {.sky = {0.32f, 0.36f, 0.5f},
            .bounce = {0.34f, 0.22f, 0.16f},
            .sun = {1.55f, 1.2f, 0.82f},
            .toSun = kDesertSun};
}

// Zero up to kFlatHalfWidth, then eased in until 160 m, so the dunes rise without a step. Noise
// below 0.3 is cut off, which leaves flat pans between them. At x = 102.5 the easing is one half,
// so a noise of 0.5 gives 0.5 * 0.2 * 30 = 3 m.
float DuneHeight(vec2 spot)
{
    const float away = glm::smoothstep(kFlatHalfWidth, 160.f, std::abs(spot.x));
    return away * std::max(0.f, FractalNoise(spot / 110.f, 3) - 0.3f) * 30;
}

// Sinks the foot of a prop 0.1 m into the sand, so that a slope leaves no gap under it. It fits
// the ground only up to 300 m from the road, where BuildDesert stops applying DuneHeight.
vec3 OnSand(float x, float z)
{
    return {x, DuneHeight({x, z}) - 0.1f, z};
}

/// A flat-topped rock: a slope of rubble under fluted cliffs.
void Mesa(Scenery& s, vec3 base, vec3 size, int sides = 26)
{
    // The outline from foot to top, as fractions of `size`. The three tables are read with the
    // same ring number and must keep the same length, since kRings comes from the first alone. Two
    // equal radii in a row make a sheer cliff, and the last radius of 0 closes the top.
    constexpr float kRadii[] = {1.9f, 1.4f, 1.06f, 1, 1, 0.93f, 0.95f, 0.84f, 0};
    constexpr float kHeights[] = {0, 0.16f, 0.38f, 0.5f, 0.7f, 0.78f, 0.94f, 1, 1.03f};
    constexpr uint32_t kStrata[] = {0xF8FFFF, 0xF0ECE8, 0xE0CCC0, 0xFFFFFF, 0xE8D0C8,
                                    0xFFFFFF, 0xF0E0D8, 0xD8C0B8, 0xFFFFFF};
    constexpr int kRings = std::size(kRadii) - 1;
    const vec2 seed{s.dice.Between(0, 200), s.dice.Between(0, 200)};
    const auto point = [&](vec2 at) {
        // Stops just short of the last ring, so that `below + 1` stays inside the tables when at.y
        // is 1. Halfway up, at.y = 0.5 gives ring 4: radius 1 and height 0.7.
        const float ring = glm::clamp(at.y * kRings, 0.f, kRings - 0.001f);
        const int below = int(ring);
        // The noise is looked up by direction and not by at.x, so the outline has the same value
        // at both ends of the turn and the skin closes without a seam. The coarse term shapes the
        // whole rock, and the fine one, shifted by height, cuts the flutes.
        const vec2 out = OnCircle(-at.x);
        const float bulge = 0.55f + 0.7f * SmoothNoise(seed + out * 1.3f) +
                            0.26f * SmoothNoise(seed + out * 6.f + at.y);
        const float radius = glm::mix(kRadii[below], kRadii[below + 1], glm::fract(ring)) * bulge;
        const float height = glm::mix(kHeights[below], kHeights[below + 1], glm::fract(ring)) *
                             (0.9f + 0.16f * SmoothNoise(seed + out * 2.4f));
        return base + size * vec3(out.x * radius, height, out.y * radius);
    };
    // One row of the skin for each ring, so at.y * kRings falls on whole numbers and picks one
    // stratum per ring. Fewer rows would skip ledges and colours.
    s.Skin({sides, kRings}, point, Paint(kSandstone).With(s[Picture::Rock]),
           [&](vec2 at) { return Linear(kStrata[std::lround(at.y * kRings)]); });
}

// Half a dome, flattened to 0.8 of its height and dented by noise. At the crown rise.x is 0, so
// the columns share one direction, read the same noise and meet in a single point.
void Boulder(Scenery& s, vec3 base, float size)
{
    const vec2 seed{s.dice.Between(0, 200), 0};
    const auto point = [&](vec2 at) {
        const vec2 out = OnCircle(-at.x);
        const vec2 rise = OnCircle(at.y / 4);
        const vec3 direction{out.x * rise.x, rise.y * 0.8f, out.y * rise.x};
        return base + direction * size *
                          (0.6f + 0.7f * SmoothNoise(seed + vec2(direction.x, direction.z) * 2.f));
    };
    s.Skin({6, 2}, point, Paint(0xC88860).With(s[Picture::Rock]));
}

// A half circle bent over the road, 25 m to either side and 24 m high, then lowered by 2 m to bury
// its feet. It draws no dice itself, so arches differ only in the mesas at their ends.
void RockArch(Scenery& s, float z)
{
    const auto far = s.From(Detail::Landmark);
    const auto point = [z](vec2 at) {
        const vec2 bow = OnCircle(at.y / 2);
        const vec2 out = OnCircle(-at.x);
        // The fourth power keeps the extra thickness near the feet: 9 m there, where bow.x is 1 or
        // -1, against 3 m at the crown, where it is 0, both before the noise.
        const float girth = (3 + 6 * bow.x * bow.x * bow.x * bow.x) *
                            (0.6f + 0.9f * SmoothNoise(out * 1.5f + vec2(9, at.y * 9)));
        return vec3(bow * (vec2(25, 24) + out.x * girth) - vec2(0, 2), z + out.y * girth * 1.4f);
    };
    {
        // The block ends this coarser setting before the mesas are built, because halving their
        // rows would lose the strata.
        const auto lighter = s.Distant({0.5f, 0.5f});
        s.Skin({9, 18}, point, Paint(kSandstone).With(s[Picture::Rock]));
    }
    // The rubble at a mesa's foot spreads to about 1.9 * 18 = 34 m before noise, enough to reach
    // from 52 m in to the arch's feet at 25 m. The two are 28 and 40 m tall.
    for (const float side : kSides)
        Mesa(s, {side * 52, -1, z + 6}, {18, 34 + side * 6, 30});
}

void Saguaro(Scenery& s, vec3 base)
{
    const auto at = s.At(base, s.dice.Around(40), s.dice.Between(0.8f, 1.4f));
    const Surface green = Paint(0x5C7C40);
    s.Lathe({}, {{0.26f, 0}, {0.29f, 4.2f}, {0.18f, 4.6f}, {0, 4.7f}}, 5, green);
    // Each arm is a short beam out of the trunk with an upright on its end. The highest arm starts
    // at 2.6 m and ends at 4.25 m, below the trunk's 4.7 m.
    for (const float side : kSides) {
        const float y = s.dice.Between(1.4f, 2.6f);
        s.Beam({0, y - 0.15f, 0}, {side * 0.85f, y + 0.12f, 0}, 0.32f, green);
        s.Lathe({side * 0.85f, y, 0}, {{0.19f, 0}, {0.2f, 1.4f}, {0, 1.65f}}, 5, green);
    }
}

void Wilderness(Scenery& s, float side)
{
    for (float z = kMapStart; z < kMapEnd; z += 4) {
        // Squaring the draw crowds the growth toward the road: a draw of 0.5 lands at 9.5 + 15 =
        // 24.5 m, and the farthest is 69.5 m.
        const float distance = 9.5f + 60 * std::pow(s.dice.Between(0, 1), 2.f);
        const vec3 spot = OnSand(side * distance, z);
        // Keeps the track clear, and also the open ground around the start, where the first
        // filling station and the parked lorry stand.
        if (std::abs(spot.x - kRailwayX) < 3 || (z > -35 && z < 110 && distance < 42)) continue;
        // Spreads the growth at random over four detail levels, so that a lower setting thins it
        // out evenly and leaves no bare stretch.
        const auto optional = s.From(Detail(int(Detail::Always) + s.dice.Below(4)));
        const float kind = s.dice.Between(0, 1);
        if (kind < 0.17f)
            Saguaro(s, spot);
        else if (kind < 0.36f)
            Boulder(s, spot, s.dice.Between(0.5f, 1 + distance / 14));
        else
            Plant(s, spot, vec2(1.6f, 0.9f) * s.dice.Between(0.7f, 1.8f), Picture::Bush);
    }
    const auto far = s.From(Detail::Landmark);
    // The sides start 180 m apart, at -290 and -110, so that the mesas do not face each other in
    // pairs. The step is drawn anew each time.
    for (float z = -200 + side * 90; z < kMapEnd + 700; z += s.dice.Between(230, 340)) {
        const float radius = s.dice.Between(35, 95);
        // A wider mesa is pushed farther out, so that its spreading foot stays off the road.
        const float x = side * (radius * 2.3f + s.dice.Between(60, 260));
        Mesa(s, {x, -1, z}, {radius, s.dice.Between(70, 135), radius * s.dice.Between(0.8f, 1.3f)});
        // A slim pillar in front of the big mesa. It stands 1.3 radii nearer the road, which still
        // leaves at least one radius plus 60 m.
        Mesa(s, {x - side * radius * 1.3f, -1, z + radius * 1.5f}, {11, s.dice.Between(55, 90), 12},
             9);
    }
}

/// Posts every 5 m, and a rail in lengths of four spans: a face costs the same however long.
void GuardRail(Scenery& s, float side, vec2 fromTo)
{
    constexpr float kSpan = 5;
    for (float z = fromTo.x; z < fromTo.y; z += kSpan) {
        const auto at = s.Beside(side, kClearHalfWidth, z + kSpan / 2);
        s.Lathe({0, 0, -0.12f}, {{0.1f, 0}, {0.1f, 0.85f}}, 3, Paint(kTimber));
    }
    // The last length is cut to what remains, so the rail ends exactly at `fromTo.y`. Its two
    // faces lean out and back by 0.06 m, which gives the rail a crease.
    for (float z = fromTo.x; z < fromTo.y; z += 4 * kSpan) {
        const float length = std::min(4 * kSpan, fromTo.y - z);
        const auto at = s.Beside(side, kClearHalfWidth, z + length / 2);
        s.Quad({-length / 2, 0.42f, 0}, kAxisX * length, {0, 0.17f, 0.06f}, Paint(0xC8CCD0));
        s.Quad({-length / 2, 0.59f, 0.06f}, kAxisX * length, {0, 0.17f, -0.06f}, Paint(0xC8CCD0));
    }
}

void TelegraphLine(Scenery& s, float x)
{
    constexpr float kSpan = 42;
    const Surface wire = Paint(0x282420).With(s[Picture::Line].Stretched()).On(Layer::Overlay);
    for (float z = kMapStart; z < kMapEnd; z += kSpan) {
        s.Lathe({x, 0, z}, {{0.18f, 0}, {0.12f, 9}}, 5, Paint(kTimber));
        s.Box({x, 8.2f, z}, {2.6f, 0.14f, 0.14f}, Paint(kTimber));
        // Starts after the pole and crossbar, so a lower detail level loses the wires but keeps
        // the poles.
        const auto optional = s.From(Detail::Medium);
        // A parabola that hangs 1 m lower at midspan: 8.4 m at t = 0 and t = 1, and 7.4 m at t =
        // 0.5.
        const auto sag = [](float t) { return vec3(0, 8.4f - 4 * t * (1 - t), kSpan * t); };
        for (const float side : kSides)
            for (float t = 0; t < 0.9f; t += 0.2f)
                s.Quad(vec3(x + side * 1.15f, 0, z) + sag(t), kAxisY * -0.1f,
                       sag(t + 0.2f) - sag(t), wire);
    }
}

void Billboard(Scenery& s, float side, float z, std::string_view text, uint32_t rgb)
{
    // Turns the board to face -z and then 15 degrees in toward the road, on either side.
    const auto at = s.At({side * 18, 0, z}, 180 + side * 15);
    for (const float x : {-4.f, 0.f, 4.f})
        s.Box({x, 0, -0.3f}, {0.3f, 7, 0.3f}, Paint(kTimber));
    s.Box({0, 3.6f, -0.15f}, {12, 4.4f, 0.15f}, Paint(0xF0E4CC));
    Sign(s, {0, 5.8f, 0}, 10.6f, text, Paint(0xFFF4E0), Paint(rgb));
}

void FillingStation(Scenery& s, float side, float z)
{
    // In this frame +z points at the road and -z away from it, so the diner at -13 stands behind
    // the pumps.
    const auto lot = s.Beside(side, 21, z);
    const Surface red = Paint(0xD03828), cream = Paint(0xF0E4CC);
    s.Box({0, 4.6f, 0}, {18, 0.9f, 10}, cream);
    s.Box({0, 4.85f, 0}, {18.2f, 0.35f, 10.2f}, red);
    for (const float x : {-5.5f, 0.f, 5.5f}) {
        s.Box({x, 0, 0}, {0.35f, 4.6f, 0.35f}, cream);
        s.Box({x + 1, 0, 0}, {0.9f, 1.3f, 0.6f}, red);
        s.Box({x + 1, 1.3f, 0}, {0.9f, 0.6f, 0.6f}, cream);
    }
    s.Box({0, 0, -13}, {22, 4.2f, 9}, cream.With(s[Picture::Brick], {4, 4}));
    s.Box({0, 4.2f, -13}, {23, 0.5f, 10}, Paint(0x289C98));
    s.Panel({0, 2, -8.4f}, {18, 2.2f}, Paint(0xFFFFFF).With(s[Picture::Glazing], {4, 0}));
    Sign(s, {0, 6.2f, -9}, 9, "DINER", red, cream);

    // This quarter turn comes on top of the lot's own, so the pylon's signs face along the road
    // and not across it. The sign of `side` keeps it at the same end of the lot on both sides of
    // the road.
    const auto pylon = s.At({-side * 14, 0, 6}, -side * 90);
    s.Box({0, 0, -0.3f}, {0.4f, 12, 0.4f}, Paint(kSteel));
    Sign(s, {0, 12, 0}, 6.5f, "LAST GAS", cream, red);
    Sign(s, {0, 10, 0}, 4.5f, "MOTEL", cream, Paint(0x289C98));
}

void WaterTower(Scenery& s, vec3 base)
{
    const auto far = s.From(Detail::Landmark);
    const auto at = s.At(base);
    // Four legs on the diagonals. The turns are exact in binary, so the loop cannot run a fifth
    // time. Each brace climbs from near the foot of one leg to near the head of the next.
    for (float turn = 0.125f; turn < 1; turn += 0.25f) {
        const vec2 a = OnCircle(turn), b = OnCircle(turn + 0.25f);
        s.Beam({a.x * 4.5f, 0, a.y * 4.5f}, {a.x * 3, 15, a.y * 3}, 0.35f, Paint(kTimber));
        s.Beam({a.x * 4.3f, 2, a.y * 4.3f}, {b.x * 3.2f, 13, b.y * 3.2f}, 0.18f, Paint(kTimber));
    }
    s.Lathe({}, {{0, 14}, {4, 15}, {4, 20}}, 14, Paint(0xD8D4CC).With(s[Picture::Corrugated]));
    s.Lathe({}, {{4, 20}, {4.4f, 20}, {0, 22.4f}}, 14, Paint(0xA84830));
}

void WindTurbine(Scenery& s, vec3 base)
{
    const auto far = s.From(Detail::Landmark);
    const auto at = s.At(base);
    s.Lathe({}, {{1.6f, 0}, {0.8f, 56}}, 6, Paint(kWhite));
    const auto hub = s.At({0, 56, -2});
    s.Box({0, -1, 2}, {2, 2.2f, 6}, Paint(kWhite));
    // Drawn once for the three blades, so that they stay 120 degrees apart. `turned` ends with
    // each pass, or the tilts would add up.
    const float angle = s.dice.Around(60);
    for (const float blade : {0.f, 120.f, 240.f}) {
        const auto turned = s.Tilted(angle + blade, kAxisZ);
        s.Lathe({}, {{0.5f, 0}, {1.2f, 6}, {0.25f, 27}}, 4, Paint(kWhite));
    }
}

/// The line that the train runs on; the train itself is a prop of its own (BuildDesertTrain).
void Railway(Scenery& s)
{
    // The bed is 0.5 m high and the rails stand on it, so their tops are at 0.64 m.
    s.Extrude({kRailwayX, 0, kMapStart}, {{-2.6f, 0}, {-1.5f, 0.5f}, {1.5f, 0.5f}, {2.6f, 0}},
              kMapEnd - kMapStart, Paint(0x8C7464));
    for (const float side : kSides)
        s.Extrude({kRailwayX + side * 0.72f, 0.5f, kMapStart},
                  {{-0.05f, 0}, {0, 0.14f}, {0.05f, 0}}, kMapEnd - kMapStart, Paint(0x5C5650));
}

/// A bogie: a frame on two pairs of wheels, `z` at its middle.
void Bogie(Scenery& s, float z, float length)
{
    // The axles lie 0.3 of the length to either side of the middle: 1.08 m for a frame of 3.6 m.
    s.Box({0, 0.25f, z}, {2.1f, 0.4f, length}, Paint(kCharcoal));
    for (const float side : kSides) {
        for (const float axle : {-0.3f, 0.3f}) {
            const auto wheel = s.At({side * 0.76f, 0.42f, z + axle * length}, 90 * side);
            s.Lathe({}, {{0.42f, 0}, {0.42f, 0.1f}, {0, 0.12f}}, 10, Paint(0x3C3A38));
        }
    }
}

/// A diesel that pulls the train, its nose at z = 0, facing +z.
void Locomotive(Scenery& s)
{
    constexpr uint32_t kLivery = 0xF0A020, kBand = 0xB82818, kGlass = 0x18283C;
    const Surface livery = Paint(kLivery).With(s[Picture::Corrugated], {4, 0});
    s.Box({0, 0.55f, -10}, {2.9f, 0.55f, 20}, Paint(kCharcoal));
    Bogie(s, -4, 3.6f);
    Bogie(s, -16, 3.6f);
    s.Box({0, 0.2f, -10}, {2.2f, 0.4f, 6}, Paint(0x34383C));

    // Long hood, cab and short nose, front to back: nose, cab, hood.
    s.Box({0, 1.1f, -12.2f}, {2.5f, 2.6f, 14.8f}, livery);
    s.Box({0, 1.1f, -3.2f}, {3, 3.3f, 3.2f}, Paint(kLivery));
    s.Box({0, 1.1f, -0.8f}, {2.7f, 1.7f, 1.6f}, Paint(kLivery));
    s.Box({0, 4.4f, -3.2f}, {3.1f, 0.18f, 3.4f}, Paint(kCharcoal));
    // Wider than the cab by 0.02 m on each side but shorter than it, so it shows only as side
    // windows. The windscreen is the panel 0.01 m in front of the cab.
    s.Box({0, 3.1f, -3.2f}, {3.04f, 0.85f, 2.5f}, Paint(kGlass));
    s.Panel({0, 3.55f, -1.59f}, {2.5f, 0.85f},
            Paint(0x2C4058).With(s[Picture::Glazing], {1.2f, 0}));
    // Runs on through the cab, but at 2.56 m it is wider than the hood alone, so the band shows
    // only there.
    s.Box({0, 1.55f, -10.6f}, {2.56f, 0.4f, 18}, Paint(kBand));
    s.Box({0, 3.7f, -8}, {0.5f, 0.35f, 0.8f}, Paint(kCharcoal));
    s.Box({0, 3.7f, -15}, {1.6f, 0.12f, 3}, Paint(0x50545C).With(s[Picture::Drawers]));
    for (const float side : kSides) {
        s.Beam({side * 1.42f, 2, -19.6f}, {side * 1.42f, 2, -4.9f}, 0.05f, Paint(kWhite));
        const auto lettering = s.At({side * 1.26f, 2.75f, -12}, 90 * side);
        Lettering(s, {}, 6, "SUNLINE", Paint(0x2A1E14));
    }

    // Headlights and the number board.
    for (const float side : kSides) {
        const vec3 lamp{side * 0.8f, 2.35f, 0.01f};
        s.Panel(lamp, vec2(0.34f), Neon(0xFFF0C8, 1.4f).With(s[Picture::Disc]));
        s.Glare(lamp + kAxisZ * 0.1f, 0xFFE4B0, 0.7f);
    }
    s.Panel({0, 2.6f, 0.01f}, {1, 0.22f}, Paint(kBand));
    s.Box({0, 0.25f, 0}, {2.6f, 0.5f, 0.3f}, Paint(kBand).With(s[Picture::Hazard], {1.2f, 0}));
}

/// A well car with one or two containers, `z` at its middle.
void ContainerCar(Scenery& s, float z, uint32_t lower, std::optional<uint32_t> upper)
{
    s.Box({0, 0.45f, z}, {2.5f, 0.65f, 13.2f}, Paint(kCharcoal));
    Bogie(s, z - 4.9f, 2.4f);
    Bogie(s, z + 4.9f, 2.4f);
    Container(s, {0, 1.1f, z}, lower);
    // Without an upper load the car carries one container. With one, the second stands 2.6 m above
    // the first.
    if (!upper) return;
    Container(s, {0, 3.7f, z}, *upper);
    s.Box({0, 6.28f, z}, {2.44f, 0.02f, 12.2f}, Paint(*upper));
}

}  // namespace

void BuildDesertTrain(Scenery& s)
{
    // The train moves, so its shadow is its own and moves with it.
    s.lighting = DesertLight();
    const auto far = s.From(Detail::Landmark);
    constexpr uint32_t kLoads[] = {0xA84028, 0x2C6C94, 0xD0A038, 0xC8C8C0, 0x486848, 0x7C3C5C};
    constexpr int kCars = 12;
    constexpr float kCarPitch = 14;
    Locomotive(s);
    for (int car = 0; car < kCars; ++car) {
        const bool stacked = s.dice.Between(0, 1) < 0.6f;
        // The first car reaches from -21.4 to -34.6, behind the locomotive's tail at -20. Cars are
        // 13.2 m long, so the pitch of 14 leaves 0.8 m between them.
        ContainerCar(s, -28 - car * kCarPitch, s.dice.Pick(kLoads),
                     stacked ? std::optional(s.dice.Pick(kLoads)) : std::nullopt);
    }
    // The shadow on the ground, cast away from the low sun toward the strip, in bands that fade
    // toward its edge. It lies a little above the sand, so that the sand's slight rise hides none.
    const float length = 21 + kCars * kCarPitch;
    // Inner edge, outer edge and opacity. Neighbouring bands share an edge, so they neither
    // overlap nor leave a gap.
    constexpr float kBands[][3] = {{1.2f, 6.4f, 0.42f}, {6.4f, 8.4f, 0.24f}, {8.4f, 10.f, 0.1f}};
    for (const auto& [from, to, opacity] : kBands) {
        // Each band slips back by a third of its distance outward, which slants the shadow's ends:
        // the second band lies 5.2 / 3 = 1.7 m behind the first.
        s.Mark({(from + to) / 2, -0.3f, 3 - length / 2 - (from - 1.2f) / 3}, {to - from, length},
               Paint(0x2A1A10).On(Layer::Overlay, opacity));
    }
}

void BuildDesert(Scenery& s)
{
    // The strata of the mesas stay: their rings are what shapes them.
    const auto lighter = s.Distant({0.5f, 1});
    s.lighting = DesertLight();
    constexpr float kFrom = kMapStart - 450, kTo = kMapEnd + 800, kVerge = kRoadHalfWidth + 0.7f;
    s.Ground({-kVerge, kFrom}, {kVerge, kTo}, {0x686466, 0, 0, 0.25f});
    for (const float side : kSides) {
        s.Ground({side * kVerge, kFrom}, {side * kFlatHalfWidth, kTo}, kSand);
        // The dunes begin where the flat strip ends, and DuneHeight is 0 along that line, so the
        // two meet without a step.
        s.Ground({side * kFlatHalfWidth, kFrom}, {side * 300, kTo}, kSand, DuneHeight);
        s.Ground({side * 300, kFrom}, {side * 1500, kTo}, kSand);
        s.Mark({side * kVerge, 0, (kMapStart + kMapEnd) / 2}, {1.8f, kMapEnd - kMapStart},
               Paint(0xC89868).With(s[Picture::Rubber].Stretched()));
        Wilderness(s, side);
        // Takes over at 70, where the barriers below end.
        GuardRail(s, side, {70, kMapEnd});
    }
    BuildStrip(s, 0xF5C518);
    BuildCrowds(s);
    Barriers(s, {-60, 70}, 0xE8E0D4, 0xD84020, 2);
    TelegraphLine(s, 13.5f);
    Railway(s);
    FillingStation(s, 1, 78);
    FillingStation(s, 1, 1500);
    WaterTower(s, {-22, 0, 120});
    WaterTower(s, {30, 0, 880});
    Billboard(s, -1, 72, "NITRO", 0x1C64C8);
    Billboard(s, 1, 260, "MOTEL", 0xD03828);
    Billboard(s, -1, 980, "TUNING", kCharcoal);
    Billboard(s, 1, 1300, "LAST GAS", 0x289C98);
    RockArch(s, 560);
    RockArch(s, 1760);
    // Eight turbines, from 900 to 1495, set on the dunes and so placed through OnSand.
    for (float z = 900; z < 1500; z += 85)
        WindTurbine(s, OnSand(s.dice.Between(60, 110), z));
    // Stays in force until the function returns, so anything added after it would be placed
    // relative to the lorry.
    const auto parked = s.At({-19, 0, 38}, 165);
    Lorry(s, kAccent, "TUNING");
}

}  // namespace forge
