/*
 * Fills one Scenery with an airport laid out around a runway along +z. BuildAirport sets the
 * lighting, lays the ground in bands from the runway outward, then has the helpers add markings,
 * woods, buildings and aircraft. The frames and detail levels from At, Beside, Tilted and From
 * hold for as long as the local that keeps them lives, so scope and order decide where a part
 * lands. Colours and spacings come from s.dice, a running sequence in which an added or removed
 * roll changes later picks.
 */
#include "forge/art/scenery/maps/strip.h"
#include "forge/art/sky/skies.h"

namespace forge {
namespace {

constexpr Soil kGrass{0x74984C, 1};
constexpr Soil kApron{0xA8A8A4, 0, 0, 0.2f};
constexpr float kRunwayHalfWidth = 17;
constexpr float kApronEdge = 27;
constexpr uint32_t kLiveries[] = {kAccent, 0x1C64C8, 0x18A090, 0xF5B018, 0xC02848};

/// A tapering wing or fin between two chords, each given by its leading edge and length.
void Aerofoil(Scenery& s, vec3 root, float rootChord, vec3 tip, float tipChord, vec3 thickness,
              const Surface& surface)
{
    // at.x goes once round the section and at.y from root to tip. around.x - 1 runs from 0 to -2,
    // so a chord of 8 reaches from the leading edge to 8 m behind it. Thickness is a share of the
    // chord, and so tapers with it.
    const auto point = [&](vec2 at) {
        const vec2 around = OnCircle(at.x);
        const float chord = glm::mix(rootChord, tipChord, at.y);
        return glm::mix(root, tip, at.y) + kAxisZ * (around.x - 1) * chord / 2.f +
               thickness * around.y * chord;
    };
    s.Skin({6, 1}, point, surface);
}

/// A twin-engined airliner, 40 m long, that faces +z.
void Airliner(Scenery& s, uint32_t livery)
{
    constexpr float kAxisHeight = 3.8f;
    const Surface white = Paint(kWhite), grey = Paint(0xC4CAD4), colour = Paint(livery);
    const auto body = s.At(kAxisY * kAxisHeight);
    {
        // The tilt turns a lathe's height into +z and its z into downward, so the engines' 2.2
        // hangs them below the axis, 1.6 m above the ground. The block ends the tilt before the
        // upright parts are added.
        const auto lying = s.Tilted(90, kAxisX);
        s.Lathe({}, {{0.2f, -21}, {1.3f, -16}, {2, -10}}, 12, colour);
        s.Lathe({}, {{2, -10}, {2, 13}, {1.8f, 15.5f}, {1.2f, 17.6f}, {0.5f, 18.8f}, {0, 19.1f}},
                12, white);
        for (const float side : kSides) {
            s.Lathe({side * 6, 0, 2.2f}, {{0, 1}, {0.6f, 2}, {1.15f, 4}, {1.1f, 6.4f}}, 10, colour);
            s.Lathe({side * 6, 0, 2.2f}, {{1.1f, 6.4f}, {0, 6}}, 10, Paint(0x181A20));
        }
    }
    s.Box({0, 0.65f, 16.2f}, {2.5f, 0.5f, 1.7f}, Paint(0x18283C));
    Aerofoil(s, {0, 1, -11.5f}, 7, {0, 9, -18.4f}, 2.4f, kAxisX * 0.05f, colour);
    s.Box({0, -kAxisHeight, 14}, {0.5f, 2, 0.7f}, Paint(kCharcoal));
    for (const float side : kSides) {
        // Mirroring a wing reverses the winding of its skin; turning the thickness over with the
        // side reverses it back, so that both wings face outward.
        const vec3 up = kAxisY * -0.06f * side;
        Aerofoil(s, {side, -1, 5}, 8, {side * 18, 0.7f, -4}, 1.6f, up, grey);
        Aerofoil(s, {side * 0.5f, 0.5f, -15}, 4, {side * 7, 1.1f, -19.5f}, 1.3f, up, grey);
        s.Box({side * 3, -kAxisHeight, -0.5f}, {0.9f, 2.6f, 1.1f}, Paint(kCharcoal));
        // The hull's radius is 2 here, so 2.03 keeps the windows and the stripe just clear of it.
        const auto flank = s.At({side * 2.03f, 0, 2}, side * 90);
        s.Panel({0, 0.45f, 0}, {22, 0.45f},
                Paint(0x18283C).With(s[Picture::Line], {0.9f, 0}).On(Layer::Overlay));
        s.Panel({0, -0.25f, 0}, {23, 0.3f}, colour);
    }
}

void Hangar(Scenery& s, uint32_t rgb, std::string_view name)
{
    constexpr float kRadius = 24, kLength = 44;
    std::vector<vec2> arch;
    // Counting down takes the outline from -x over the top to +x, the same way as the terminal's
    // roof outlines.
    for (int step = 10; step >= 0; --step)
        arch.push_back(OnCircle(float(step) / 20) * vec2(kRadius, 17));
    s.Extrude({0, 0, -kLength}, arch, kLength,
              Paint(0xC8D0D8).With(s[Picture::Corrugated], {11, 0}));
    s.Panel({0, 4.8f, 0.3f}, {36, 9.6f}, Paint(rgb).With(s[Picture::Corrugated], {6, 0}));
    s.Panel({0, 4.8f, 0.6f}, {13, 9.6f}, Paint(0x20242C));
    Lettering(s, {0, 12.6f, 0.5f}, 16, name, Paint(rgb));
}

void ControlTower(Scenery& s, vec3 base)
{
    const auto at = s.At(base);
    s.Box({}, {20, 7, 16}, Paint(0xE0E0DC).With(s[Picture::Concrete], {7, 7}));
    s.Lathe({}, {{4, 0}, {2.8f, 20}, {2.8f, 33}, {6.4f, 37}, {6.4f, 38.2f}}, 10, Paint(kWhite));
    s.Lathe({}, {{2.95f, 24}, {2.95f, 28}}, 10, Paint(kAccent));
    s.Lathe({}, {{5.8f, 38.2f}, {7, 42.6f}}, 10, Paint(0x90B0C8).With(s[Picture::Glazing]));
    s.Lathe({}, {{7, 42.6f}, {7.6f, 42.8f}, {7.6f, 43.6f}, {0.3f, 45}, {0.15f, 53}}, 10,
            Paint(kWhite));
}

void Terminal(Scenery& s, float z)
{
    constexpr float kLength = 300;
    const auto lot = s.Beside(1, 92, z);
    s.Box({0, 0, -16}, {kLength, 15, 32}, Paint(0xFFFFFF).With(s[Picture::Glazing], {12, 7.5f}));
    Lettering(s, {0, 25, 3}, 40, "TERMINAL", Paint(kAccent));
    // The bays are 50 m wide with centres from -125 to 125, so six of them fill the 300 m exactly.
    // Each holds a 36 m wingspan.
    for (float x = -kLength / 2 + 25; x < kLength / 2; x += 50) {
        s.Extrude({x, 15, -34}, {{-25, 0}, {-15, 3.6f}, {0, 5}, {15, 3.6f}, {25, 0}}, 38,
                  Paint(kWhite));
        s.Box({x + 5, 3, 8}, {2.6f, 2.8f, 16}, Paint(kSteel));
        // Turned to face the building, the airliner has its nose about 12 m from the front, beside
        // the end of the 16 m jetty. Its tail comes to 52 m, which is 40 m from the middle of the
        // runway.
        const auto stand = s.At({x, 0, 31}, 180);
        Airliner(s, s.dice.Pick(kLiveries));
    }
}

void Dome(Scenery& s, vec3 centre, float radius, float neck, const Surface& a, const Surface& b)
{
    for (int gore = 0; gore < 12; ++gore) {
        const auto point = [&](vec2 at) {
            // The minus sign runs the gores round in the direction that turns the skin's front
            // outward.
            const vec2 out = OnCircle(-(float(gore) + at.x) / 12);
            const vec2 rise = OnCircle(at.y / 2 - 0.25f);
            // Only the lower half is drawn down. The cube leaves the belly nearly round and
            // stretches the bottom: with a neck of 0.45 and a radius of 10, the lowest point is
            // 14.5 m below the centre, 1 m above the balloon's basket. A neck of 0 gives a plain
            // sphere.
            const float pull = neck * std::pow(std::max(0.f, -rise.y), 3.f);
            return centre + radius * vec3(out.x * rise.x, rise.y - pull, out.y * rise.x);
        };
        s.Skin({1, 8}, point, gore % 2 ? a : b);
    }
}

void Balloon(Scenery& s, vec3 centre)
{
    Dome(s, centre, 10, 0.45f, Paint(s.dice.Pick(kLiveries)), Paint(0xFFF0D0));
    s.Box(centre - kAxisY * 17.5f, vec3(2), Paint(0x6C5038));
}

void Windsock(Scenery& s, vec3 base)
{
    s.Box(base, {0.14f, 7, 0.14f}, Paint(kWhite));
    const auto top = s.At(base + kAxisY * 7.f);
    // This follows the move to the top of the pole so that the sock turns about that point. At 102
    // degrees it points to -x, away from the runway, and droops 12 degrees.
    const auto blown = s.Tilted(102, kAxisZ);
    for (int band = 0; band < 5; ++band) {
        const float at = float(band);
        s.Lathe({}, {{0.55f - at * 0.07f, at * 0.7f}, {0.48f - at * 0.07f, at * 0.7f + 0.7f}}, 8,
                Paint(band % 2 ? kWhite : kAccent));
    }
}

void RunwayEdge(Scenery& s, float side)
{
    RoadLine(s, side * (kRunwayHalfWidth - 1), 0.8f, {kMapStart, kMapEnd}, kWhite);
    RoadLine(s, side * (kApronEdge + 5), 0.4f, {kMapStart, kMapEnd}, 0xF5C518);
    for (float z = 80; z < kMapEnd; z += 12)
        TrafficCone(s, {side * (kClearHalfWidth + 0.3f), 0, z});
    for (float z = 90; z < kMapEnd; z += 150)
        for (const float x : {9.5f, 11.5f, 13.5f})
            RoadLine(s, side * x, 1.1f, {z, z + 30}, kWhite);
    for (float z = kMapStart; z < kMapEnd; z += 30) {
        const vec3 base{side * (kRunwayHalfWidth + 0.6f), 0, z};
        s.Box(base, {0.16f, 0.5f, 0.16f}, Paint(0xF5C518));
        s.Glare(base + kAxisY * 0.6f, 0xFFE0A0, 0.55f);
    }
    // The left side starts at 180 and the right at 120, so with steps of 120 the boards alternate
    // every 60 m.
    for (float z = 150 + side * 30; z < kMapEnd; z += 120) {
        const auto board = s.At({side * 12, 0, z}, 180);
        s.Box({0, 0, -0.1f}, {3.4f, 0.4f, 0.3f}, Paint(kSteel));
        Sign(s, {0, 1, 0}, 4, side > 0 ? "RWY 27" : "NITRO", Paint(side > 0 ? kCharcoal : kWhite),
             Paint(side > 0 ? 0xF5C518 : 0x1C64C8));
    }
}

void Woods(Scenery& s, float side)
{
    const auto far = s.From(Detail::Landmark);
    const uint32_t tints[] = {0xFFFFFF, 0xD0E0C8, 0xFFF0B8, 0xB0C8B8};
    for (float z = kMapStart; z < kMapEnd + 500; z += s.dice.Between(5, 18))
        Plant(s, {side * s.dice.Between(150, 210), -1, z}, vec2(s.dice.Between(15, 26)),
              Picture::Tree, s.dice.Pick(tints));
}

void Buildings(Scenery& s)
{
    const auto far = s.From(Detail::Landmark);
    // The remainder names the hangars by group: 110 to 230 and 1250 to 1370 leave 10 and become
    // AIR CARGO, while 700, 760 and 1900 leave 0. A new position needs its remainder checked.
    for (const float z : {110.f, 170.f, 230.f, 700.f, 760.f, 1250.f, 1310.f, 1370.f, 1900.f}) {
        const auto lot = s.At({-64, 0, z}, 112);
        Hangar(s, s.dice.Pick(kLiveries), int(z) % 20 == 10 ? "AIR CARGO" : "HANGAR");
    }
    ControlTower(s, {52, 0, 190});
    ControlTower(s, {-56, 0, 1580});
    Terminal(s, 470);
    Terminal(s, 1420);
    for (const float z : {880.f, 915.f, 950.f}) {
        s.Lathe({58, 0, z}, {{13, 0}, {13, 13}, {0, 15.5f}}, 18, Paint(kWhite));
        s.Lathe({58, 0, z}, {{13.2f, 8}, {13.2f, 10}}, 18, Paint(0x1C64C8));
    }
    Cylinder(s, {-60, 0, 520}, 4, 22, Paint(0xD0D0CC));
    Dome(s, {-60, 28, 520}, 9, 0, Paint(kWhite), Paint(0xE4E8F0));
}

void Aircraft(Scenery& s)
{
    const auto far = s.From(Detail::Landmark);
    // Each entry packs x, heading in degrees and z, not a point. Those on the left keep out of 320
    // to 620 and 1270 to 1570, where the terminals' own airliners stand.
    for (const vec3 stand : {vec3(42, -125, 72),
                             {-42, 140, 52},
                             {-42, 160, 340},
                             {-40, 20, 610},
                             {42, -160, 780},
                             {-42, 130, 1040},
                             {42, -150, 1130},
                             {-42, 150, 1700}}) {
        const auto parked = s.At({stand.x, 0, stand.z}, stand.y);
        Airliner(s, s.dice.Pick(kLiveries));
    }
    for (const vec3 centre : {vec3(-120, 105, 480),
                              {150, 150, 760},
                              {-70, 90, 1150},
                              {90, 120, 1500},
                              {-160, 170, 1900},
                              {60, 80, 2100}})
        Balloon(s, centre);
}

}  // namespace

void BuildAirport(Scenery& s)
{
    const auto lighter = s.Distant({0.5f, 0.5f});
    s.lighting = {.sky = {0.36f, 0.44f, 0.6f},
                  .bounce = {0.26f, 0.28f, 0.26f},
                  .sun = {0.95f, 0.86f, 0.7f},
                  .toSun = kAirportSun};
    constexpr float kFrom = kMapStart - 450, kTo = kMapEnd + 800;
    s.Ground({-kRunwayHalfWidth, kFrom}, {kRunwayHalfWidth, kTo}, {0x76787E, 0, 0, 0.25f});
    for (const float side : kSides) {
        s.Ground({side * kRunwayHalfWidth, kFrom}, {side * kApronEdge, kTo}, kGrass);
        s.Ground({side * kApronEdge, kFrom}, {side * 100, kTo}, kApron);
        s.Ground({side * 100, kFrom}, {side * 1500, kTo}, kGrass);
        RunwayEdge(s, side);
        Woods(s, side);
    }
    // The quarter turn makes the line's length run across the runway, from edge to edge.
    for (float z = kMapStart; z < kMapEnd; z += 15) {
        const auto joint = s.At({0, 0, z}, 90);
        const auto optional = s.From(Detail::Low);
        RoadLine(s, 0, 0.06f, {-kRunwayHalfWidth, kRunwayHalfWidth}, 0x38383C);
    }
    BuildStrip(s, kWhite);
    BuildCrowds(s);
    Barriers(s, {-60, 75}, kWhite, 0xD84020, 2);
    for (const float z : kFinishLines)
        Barriers(s, {z - 40, z + 30}, kWhite, 0xD84020, 2);
    Buildings(s);
    Aircraft(s);
    for (const float z : {95.f, 640.f, 1180.f})
        Windsock(s, {-21, 0, z});
    const auto parked = s.At({20, 0, 20}, 190);
    Lorry(s, 0x1C64C8, "NITRO");
}

}  // namespace forge
