/*
 * Furnishes four indoor stages: a dealer's showroom, a garage, an upgrade shop and a paint shop.
 * Each builder sets the scene's lighting, raises the room, adds lights and floor markings, then
 * dresses the four walls in a loop. Helpers for wall furniture draw in the current frame, with z
 * pointing away from the wall, so they belong inside a scope from AtWall. The scene's dice are
 * shared too: moving a call that rolls them changes later picks.
 */
#include "forge/art/scenery/stages/room.h"

namespace forge {
namespace {

constexpr uint32_t kIce = 0xB8DCFF;
constexpr uint32_t kCyan = 0x30D8FF;
/// The paint booth's floor is sealed, not polished: it mirrors only a hint of its signs.
constexpr float kMatFloor = 0.07f;
constexpr uint32_t kRimColours[] = {0xD8DCE4, 0xD8A838, 0xD8DCE4, kAccent, 0x687080};

/// The pool of light that the car stands in.
void KeyLight(Scenery& s, uint32_t rgb, float power)
{
    for (const float z : {-1.6f, 1.6f})
        s.Light({0, 4, z}, rgb, power, 8.5f);
}

void CeilingLamps(Scenery& s, uint32_t rgb)
{
    // Twelve lamps, four across by three deep. A box grows up from its position, so each lamp body
    // spans 4.9 to 4.98 m and its light hangs 0.3 m below.
    for (const float x : {-6.f, -2.f, 2.f, 6.f})
        for (const float z : {-6.f, 0.f, 6.f}) {
            s.Box({x, kCeilingHeight - 0.7f, z}, {0.2f, 0.08f, 3.4f}, Neon(rgb, 1.3f));
            s.Light({x, kCeilingHeight - 1, z}, rgb, 0.3f, 9);
        }
}

void SteelFrame(Scenery& s, uint32_t rgb)
{
    for (const Wall wall : kWalls) {
        const auto at = AtWall(s, wall);
        // Nothing stands at +10.3: the neighbouring wall's post, at its own -10.3, fills that
        // corner, so four walls give one post per corner.
        for (const float x : {-10.3f, -3.6f, 3.6f}) {
            s.Box({x, 0, 0.2f}, {0.4f, kCeilingHeight, 0.4f}, Paint(rgb));
            s.Box({x, 0, 0.2f}, {0.46f, 1, 0.46f},
                  Paint(kWhite).With(s[Picture::Hazard], {0, 0.33f}));
        }
        s.Box({0, 4.5f, 0.25f}, {kWallDistance * 2, 0.35f, 0.5f}, Paint(rgb));
        s.Beam({-kWallDistance, 4.1f, 0.15f}, {kWallDistance, 4.1f, 0.15f}, 0.09f, Paint(0xA83828));
    }
}

void RollerDoor(Scenery& s, float x, uint32_t rgb)
{
    s.Box({x, 3.5f, 0.2f}, {5.6f, 0.45f, 0.4f}, Paint(kCharcoal));
    // The quad starts at the lower right corner and runs up, then left. Up crossed with left gives
    // +z, so this order of edges turns the door towards the room.
    s.Quad({x + 2.6f, 0, 0.08f}, kAxisY * 3.5f, kAxisX * -5.2f,
           Paint(rgb).With(s[Picture::Corrugated], {1.75f, 0}));
    s.Panel({x, 0.14f, 0.1f}, {5.2f, 0.28f}, Paint(kWhite).With(s[Picture::Hazard], {0.65f, 0}));
}

// Rolls its size and colour afresh on each call, so a row of them varies. The widest is 0.55 m,
// less than the 0.62 that callers give Shelves as spacing.
void Carton(Scenery& s)
{
    const uint32_t colours[] = {0xB89060, 0xA88050, 0x2C74B4, 0xC8CCD4, 0xC84430};
    s.Box({}, {s.dice.Between(0.35f, 0.55f), s.dice.Between(0.25f, 0.6f), 0.5f},
          Paint(s.dice.Pick(colours)));
}

void LightBox(Scenery& s, vec3 centre, float width, Picture picture)
{
    s.Box(centre - vec3(0, width / 4 + 0.06f, 0.05f), {width + 0.12f, width / 2 + 0.12f, 0.08f},
          Paint(0x101014));
    s.Panel(centre, {width, width / 2}, Neon(0xFFFFFF, 0.8f).With(s[picture]).Reflected(0.3f));
}

void WheelWall(Scenery& s, float x)
{
    s.Box({x, 0.7f, 0.04f}, {4.2f, 2.1f, 0.08f}, Paint(0x303644));
    // The remainder gives the column and the whole quotient the row: wheel 6 hangs in the upper
    // row at x + 0.5 and 2.25 m.
    for (int wheel = 0; wheel < 8; ++wheel)
        ShowWheel(s, {x - 1.5f + float(wheel % 4), 1.25f + float(wheel / 4), 0.08f},
                  s.dice.Pick(kRimColours), 5 + s.dice.Below(6));
    Tube(s, {x, 2.9f, 0.2f}, {4.2f, 0.05f}, kWhite, 0.8f);
}

void EngineOnStand(Scenery& s, vec3 base, uint32_t rgb)
{
    const auto at = s.At(base, 35, 1.25f);
    s.Box({}, {0.8f, 0.08f, 0.9f}, Paint(0xD03828));
    s.Box({}, {0.12f, 0.6f, 0.12f}, Paint(0xD03828));
    s.Box({0, 0.55f, 0}, {0.38f, 0.42f, 0.72f}, Paint(0x98A0AC));
    Cylinder(s, {0, 1.12f, 0}, 0.2f, 0.1f, Paint(kWhite), 14);
    const auto crank = s.At({0, 0.72f, 0});
    for (const float side : kSides) {
        // Ends with each pass, so the second bank tilts from the upright frame and not from the
        // first bank's. Together they open a V of 84 degrees.
        const auto bank = s.Tilted(side * 42, kAxisZ);
        s.Box({}, {0.24f, 0.38f, 0.66f}, Paint(0xB8C0CC));
        s.Box({0, 0.38f, 0}, {0.2f, 0.09f, 0.62f}, Paint(rgb));
        // Four pipes, at -0.24, -0.08, 0.08 and 0.24. The bound lies well short of the next step,
        // 0.4, so float rounding can't add or lose one.
        for (float z = -0.24f; z < 0.3f; z += 0.16f)
            s.Beam({-side * 0.1f, 0.3f, z}, {-side * 0.36f, 0.1f, z - 0.08f}, 0.05f,
                   Paint(0xC8A070));
    }
    // With the cylinder laid down, its height offset becomes distance along z: 0.36 is half the
    // block's 0.72 m length, which puts it on the end face.
    const auto lying = s.Tilted(90, kAxisX);
    Cylinder(s, {0, 0.36f, 0}, 0.13f, 0.06f, Paint(kCharcoal));
}

void CarLift(Scenery& s)
{
    for (const float side : kSides) {
        s.Box({side * 1.8f, 0, 1.3f}, {0.36f, 3.7f, 0.36f}, Paint(0x2C74B4));
        s.Box({side * 1.8f, 0, 1.3f}, {0.7f, 0.08f, 0.7f}, Paint(kCharcoal));
        for (const float z : {0.5f, 2.1f})
            s.Beam({side * 1.7f, 1.2f, 1.3f}, {side * 0.7f, 1.2f, z}, 0.13f, Paint(0xF5C518));
    }
    s.Box({0, 3.6f, 1.3f}, {3.6f, 0.2f, 0.2f}, Paint(0x2C74B4));
}

void OilStains(Scenery& s)
{
    for (int stain = 0; stain < 26; ++stain) {
        const auto at = s.At({s.dice.Around(8), 0, s.dice.Around(8)}, s.dice.Around(180));
        // Stains 0, 4, 8 and so on up to 24 use Cracks, seven in all; the other 19 use Halo.
        s.Mark({}, {s.dice.Between(0.8f, 2), s.dice.Between(1, 3)},
               Paint(0x080808)
                   .With(s[stain % 4 ? Picture::Halo : Picture::Cracks])
                   .On(Layer::Overlay, 0.4f));
    }
}

void Slats(Scenery& s, float from, float to)
{
    // `to` is left out: from -10.3 to -6.8 the last slat stands at -7, twelve in all.
    for (float x = from; x < to; x += 0.3f)
        s.Box({x, 0, 0.06f}, {0.14f, kCeilingHeight, 0.12f}, Paint(0x586074));
}

}  // namespace

void BuildDealer(Scenery& s)
{
    s.lighting = {.sky = Linear(0x68708C), .bounce = Linear(0x50566C)};
    // Turned so that the sign hangs behind the car in the usual view.
    const auto turned = s.At({}, 38);
    BuildRoom(s, {0x383A44, 0, 1, 0.12f}, Paint(0x484E60), Paint(0x20242E));
    KeyLight(s, 0xF0F4FF, 1.9f);
    // Polished stone slabs of two metres, and a steel-edged turntable flush with them.
    s.Mark({}, vec2(kWallDistance * 2),
           Paint(0x8890A8).With(s[Picture::Checker], vec2(8)).On(Layer::Overlay, 0.14f));
    s.Mark({}, vec2(7.8f), Paint(0x5C606C).With(s[Picture::Disc]).On(Layer::Overlay, 0.55f));
    // The profile is pairs of radius and height: up the outside at 3.95, flat at 0.05, then down
    // at 3.7. The ring covers the edge of the disc above, whose half-width is 3.9.
    s.Lathe({}, {{3.95f, 0}, {3.95f, 0.03f}, {3.82f, 0.05f}, {3.7f, 0.05f}, {3.7f, 0}}, 72,
            Paint(0x788090).Reflected(0.3f));
    FloorRing(s, 3.6f, 0.04f, Neon(kAccent, 2.5f).On(Layer::Overlay));

    FloorRing(s, 4, 0.02f, Neon(kIce, 0.35f).On(Layer::Glow));
    for (const Wall wall : kWalls) {
        const auto at = AtWall(s, wall);
        Slats(s, -10.3f, -6.8f);
        Slats(s, 6.9f, 10.4f);
        Tube(s, {0, 0.12f, 0.2f}, {20.6f, 0.04f}, kAccent, 0.3f);
        for (const float side : kSides)
            for (const float x : {4.2f, 5.1f, 6.f}) {
                const auto foot = s.At({side * x, 2.2f, 0.16f});
                // Tilted after moving, so the lamp leans about its own middle and not about the
                // wall's origin. `side` mirrors only the place: all six on a wall lean the same
                // way.
                const auto slanted = s.Tilted(-14, kAxisZ);
                Tube(s, {}, {0.09f, 3.6f}, kIce, 0.35f);
            }
        Tube(s, {-10.3f, 2.3f, 0.3f}, {0.1f, 4.2f}, kAccent, 0.9f);
        if (wall == Wall::Back || wall == Wall::Front) {
            NeonSign(s, {0, 2.5f, 0.1f}, 6, "HOLESHOT", kWhite);
            NeonSign(s, {0, 1.45f, 0.1f}, 2.4f, "MOTORS", kAccent);
        } else {
            LightBox(s, {0, 2.3f, 0.12f}, 5.6f, Picture::Poster);
        }
    }
    // Two points at one height make a flat ring 0.4 m wide. It is outside the wall loop, so it is
    // drawn once, over the car.
    s.Lathe({0, kCeilingHeight - 0.4f, 0}, {{3.4f, 0}, {3.8f, 0}}, 40, Neon(kWhite));
}

void BuildGarage(Scenery& s)
{
    s.lighting = {.sky = Linear(0x787C90), .bounce = Linear(0x605C64)};
    BuildRoom(s, {0x747478, 0, 0.5f, 0.1f}, Paint(0xA86850).With(s[Picture::Brick], {2.6f, 1.9f}),
              Paint(0x383840));
    KeyLight(s, 0xFFEEDC, 1.4f);
    CeilingLamps(s, 0xFFE0B8);
    SteelFrame(s, 0x384050);
    OilStains(s);
    FloorBay(s, {3.9f, 6.8f}, 0xF5C518);
    for (const Wall wall : kWalls) {
        const auto at = AtWall(s, wall);
        if (wall == Wall::Back || wall == Wall::Front) {
            RollerDoor(s, 0, 0x788494);
            Tube(s, {0, 3.42f, 0.42f}, {4.6f, 0.05f}, kIce);
            Workbench(s, -7.6f);
            ToolChest(s, -4.9f, 0xD03828);
            NeonSign(s, {-6.9f, 3.45f, 0.1f}, 4, "GARAGE", kAccent);
            Shelves(s, 6.8f, 0.62f, [&] { Carton(s); });
            Drum(s, {4.5f, 0, 0.6f}, 0x2C74B4);
        } else {
            LightBox(s, {0, 2.5f, 0.12f}, 3.6f, Picture::Poster);
            for (const float x : {-1.55f, 0.f, 1.55f})
                ToolChest(s, x, 0x384050);
            WheelWall(s, 6.6f);
            NeonSign(s, {-6.8f, 2.7f, 0.1f}, 3.6f, "NITRO", kCyan);
            for (const float x : {-8.f, -7.2f, -6.4f})
                TyreStack(s, {x, 0, 0.6f}, 3 + s.dice.Below(3));
            Drum(s, {-5, 0, 0.6f}, 0xD03828);
        }
        // Outside the branch, so each corner of the room gets one stack, a metre from both walls.
        TyreStack(s, {9.5f, 0, 1}, 5);
    }
}

void BuildUpgradeShop(Scenery& s)
{
    s.lighting = {.sky = Linear(0x8490A8), .bounce = Linear(0x606878)};
    BuildRoom(s, {0x586474, 0, 0.8f, 0.12f},
              Paint(0x788498).With(s[Picture::Corrugated], {1.8f, 0}), Paint(0x303440));
    KeyLight(s, 0xE8F0FF, 2.2f);
    CeilingLamps(s, 0xD8E8FF);
    SteelFrame(s, 0x282E3C);
    const Surface hazard =
        Paint(kWhite).With(s[Picture::Hazard], {0.7f, 0}).On(Layer::Overlay, 0.85f);
    s.Mark({}, {3.6f, 6.6f}, Paint(0x383C48).On(Layer::Overlay, 0.8f));
    for (const float side : kSides) {
        // The quarter turn lays the strip's 6.6 m side along z. At 1.95 with a width of 0.3 it
        // starts at 1.8, exactly the edge of the 3.6 m mat.
        const auto edge = s.At({side * 1.95f, 0, 0}, 90);
        s.Mark({}, {6.6f, 0.3f}, hazard);
    }
    for (const Wall wall : kWalls) {
        const auto at = AtWall(s, wall);
        // At 0.45 m from the wall this passes in front of the steel posts, which reach 0.4 m.
        Tube(s, {0, 3.85f, 0.45f}, {20, 0.05f}, kCyan, 0.3f);
        if (wall == Wall::Back || wall == Wall::Front) {
            NeonSign(s, {-6.6f, 3.42f, 0.24f}, 3, "TUNING", kAccent);
            for (const float x : {-2.25f, -0.75f, 0.75f, 2.25f})
                ToolChest(s, x, kAccent);
            for (const float side : kSides)
                LightBox(s, {side * 1.45f, 2.2f, 0.2f}, 2.6f, Picture::Screen);
            WheelWall(s, -6.6f);
            Shelves(s, 6.8f, 0.62f, [&] { Carton(s); });
            EngineOnStand(s, {-9.2f, 0, 1.5f}, 0xD03828);
        } else {
            CarLift(s);
            LightBox(s, {0, 2.3f, 0.12f}, 2.8f, Picture::Screen);
            Workbench(s, 6.6f);
            EngineOnStand(s, {4.2f, 0, 1.4f}, 0xF5C518);
            Shelves(s, -6.8f, 0.4f, [&] {
                s.Lathe({}, {{0.12f, 0}, {0.12f, 0.45f}, {0.04f, 0.58f}, {0.03f, 0.68f}}, 8,
                        Paint(0x2C84E4));
            });
        }
    }
}

void BuildPaintShop(Scenery& s)
{
    const uint32_t spectrum[] = {0xE82840, 0xFF6420, 0xF5C518, 0x70D040,
                                 0x18B8A0, 0x2C84E4, 0x7850E8, 0xE848B0};
    s.lighting = {.sky = Linear(0x787C94), .bounce = Linear(0x606478)};
    BuildRoom(s, {0x70747E, 0, 1, 0.12f}, Paint(0x9098A8), Paint(0x505460));
    KeyLight(s, 0xFFFFFF, 1.1f);
    CeilingLamps(s, kWhite);
    FloorBay(s, {4.2f, 7}, kWhite);
    for (const float side : kSides)
        s.Mark({side * 2.6f, 0, 0}, {0.6f, 7},
               Paint(0x50545C).With(s[Picture::Corrugated], {0, 1}).On(Layer::Overlay, 0.8f));
    for (const Wall wall : kWalls) {
        const auto at = AtWall(s, wall);
        s.Box({0, 0, 0.03f}, {kWallDistance * 2, 0.5f, 0.06f}, Paint(kCharcoal));
        for (const float x : {-9.6f, -4.f, 4.f, 9.6f}) {
            s.Box({x, 0.7f, 0.03f}, {0.7f, 3.2f, 0.06f}, Paint(kCharcoal));
            Tube(s, {x, 2.3f, 0.1f}, {0.4f, 2.9f}, kWhite, 0.35f);
        }
        Shelves(s, 6.8f, 0.36f, [&] {
            Cylinder(s, {}, 0.14f, 0.26f, Paint(s.dice.Pick(spectrum)));
            Cylinder(s, {0, 0.26f, 0}, 0.145f, 0.04f, Paint(0xD8DCE4));
        });
        // Each stripe leans 0.6 m to the right over its height, and this start allows for it: the
        // first foot begins at -3.25 and the last top ends at 3.29, so the eight look centred.
        float x = -2.9f;
        for (const uint32_t rgb : spectrum) {
            s.Quad({x - 0.35f, 0.7f, 0.05f}, kAxisX * 0.62f, {0.6f, 3.2f, 0},
                   Neon(rgb, 0.7f).Reflected(0.12f));
            x += 0.76f;
        }
        // Low on the wall: the screens' top bar hides what stands above 2 m in the booth's raised
        // view, and the car's roof keeps below the wall's foot in both views.
        s.Box({-6.8f, 0.5f, 0.03f}, {4.6f, 1.75f, 0.06f}, Paint(0x282C3C));
        NeonSign(s, {-6.8f, 1.68f, 0.12f}, 2.6f, "CUSTOM", kCyan, kMatFloor);
        NeonSign(s, {-6.8f, 1.f, 0.2f}, 3.6f, "PAINT LAB", 0xFF3CA0, kMatFloor);
        Drum(s, {-2.6f, 0, 0.6f}, s.dice.Pick(spectrum));
        Drum(s, {-1.9f, 0, 0.6f}, s.dice.Pick(spectrum));
    }
}

}  // namespace forge
